#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

// A picture in the world, standing on its node by the sprite's pivot.
class SpriteRenderer final : public Drawable {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    // The upright rectangle round the picture; a point while there is none.
    Rect WorldBounds() const;

    void Draw(DrawList& list) override;

private:
    void ReadFields(Fields& fields) override;
    Rect LocalRect() const;

    const Sprite* _sprite = nullptr;
    bool _flipX = false;
};

}  // namespace Quillmere
