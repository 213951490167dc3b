#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Quillmere {

// The thin lines over the garden's cells, shown while the player places something. The scene draws them.
class GridRenderer final : public Component {
public:
    void Show(bool shown) { GetNode().SetActive(shown); }
    bool IsShown() const { return GetNode().IsActive(); }
};

}  // namespace Quillmere
