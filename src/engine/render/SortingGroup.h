#pragma once

#include "engine/render/Drawable.h"

namespace Quillmere {

// Sorts everything under it as one. In the world it holds a figure or a label together; under a canvas it
// lifts a part of that canvas to an order of its own.
class SortingGroup : public Drawable {
public:
    void Enclose(DrawContext& context) const override {
        context.group =
            context.IsOnScreen() ? SortKey{.isOnScreen = true, .order = SortingOrder()} : OwnSortKey();
    }
};

}  // namespace Quillmere
