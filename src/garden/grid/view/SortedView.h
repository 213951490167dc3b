#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Quillmere {

// A view in the world that is drawn in front of those above it on the screen and behind those below.
class SortedView : public Component {
public:
    // Whoever moves the view calls this again.
    void UpdateZPosition() {
        const glm::vec2 position = GetNode().Position();
        GetNode().SetDepth(0.001f * position.x + 0.002f * position.y);
    }

protected:
    void Start() override { UpdateZPosition(); }
};

}  // namespace Quillmere
