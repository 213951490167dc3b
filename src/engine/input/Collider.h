#pragma once

#include "engine/render/Drawable.h"

namespace Quillmere {

// An unseen shape that fingers land on. It attaches to the node it stands in, and moves, turns and scales
// with it.
class Collider : public Drawable {
public:
    // The upright rectangle round the shape: world units, or pixels under a canvas.
    Rect WorldBounds() const;
    bool IsHit(glm::vec2 point) const final;
    // Of the shape's centre from the node, in the node's own units.
    void SetOffset(glm::vec2 offset) { _offset = offset; }

protected:
    // Also reads "offset".
    void ReadFields(Fields& fields) override;

private:
    // Both in the node's own units, without the offset.
    virtual Rect ShapeBounds() const = 0;
    virtual bool ShapeContains(glm::vec2 point) const = 0;

    Affine ShapeToWorld() const { return GetNode().ToWorld() * Affine::From(_offset); }

    glm::vec2 _offset{};
};

// A disc round its node.
class CircleCollider final : public Collider {
private:
    void ReadFields(Fields& fields) override;
    Rect ShapeBounds() const override { return Rect::Around({}, glm::vec2(2 * _radius)); }
    bool ShapeContains(glm::vec2 point) const override { return glm::length(point) <= _radius; }

    float _radius = 0.5f;
};

// A rectangle round its node or, without a size, the node's own rectangle.
class BoxCollider final : public Collider {
public:
    void SetSize(glm::vec2 size) { _size = size; }

private:
    void ReadFields(Fields& fields) override;
    Rect ShapeBounds() const override { return _size ? Rect::Around({}, *_size) : GetNode().LocalRect(); }
    bool ShapeContains(glm::vec2 point) const override { return ShapeBounds().Contains(point); }

    std::optional<glm::vec2> _size;
};

// Takes every finger that lands on nothing else.
class BackgroundCollider final : public Drawable {
public:
    SortKey OwnSortKey() const override { return {.layer = std::numeric_limits<int>::min()}; }
    bool IsHit(glm::vec2) const override { return true; }
};

}  // namespace Quillmere
