#pragma once

#include "engine/render/Drawable.h"

namespace Quillmere {

// Hides whatever under it lies outside its rectangle, from eyes and from fingers.
class Mask final : public Drawable {
public:
    void Enclose(DrawContext& context) const override {
        const Rect rect = GetNode().WorldRect();
        context.clip = rect.Intersection(context.clip.value_or(rect));
    }
};

}  // namespace Quillmere
