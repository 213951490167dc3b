#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace Quillmere {

class DrawList;

// A place in the back-to-front order. The screen is in front of the world; ties go by tree order.
struct SortKey {
    bool isOnScreen = false;
    int layer = 0;
    int order = 0;
    float nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

// What a drawable inherits from those above it.
struct DrawContext {
    std::optional<SortKey> group;  // when set, everything here sorts as one, and among itself by tree order
    std::optional<Rect> clip;      // world units, or pixels on the screen
    bool takesPointers = true;

    bool IsOnScreen() const { return group && group->isOnScreen; }
};

// A component with a place in the back-to-front order: something seen, something touched, or both.
class Drawable : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // One of the theme's layers. Neither layer nor order counts inside a canvas or a sorting group.
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    virtual SortKey OwnSortKey() const { return {false, _sortingLayer, _sortingOrder, -GetNode().Depth()}; }

    virtual void Draw(DrawList&) {}
    // Whether a finger at this point (in the world, or on the screen under a canvas) lands here.
    virtual bool IsHit(glm::vec2 /*point*/) const { return false; }
    // Changes what this node and those under it inherit.
    virtual void Enclose(DrawContext&) const {}

    Drawable* AsDrawable() final { return this; }

protected:
    // Reads "color", "layer" and "order".
    void ReadFields(Fields& fields) override;

    // The colour to draw with: this drawable's own, faded as its node is.
    Color Tint() const { return _color.WithAlpha(_color.a * GetNode().WorldOpacity()); }

private:
    Color _color;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace Quillmere
