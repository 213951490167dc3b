#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

// A decoration that stands on a cell of the garden.
class GridDecoView final : public Component {
public:
    void SetDecoSprite(const Sprite* sprite) { _decoRenderer->SetSprite(sprite); }

private:
    void ReadFields(Fields& fields) override { fields.Require("decoRenderer", _decoRenderer); }

    Handle<SpriteRenderer> _decoRenderer;
};

}  // namespace Quillmere
