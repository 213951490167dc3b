/*
 * Places a collider's shape in the world, and takes points back into the shape's own units so that
 * each shape needs only an untransformed test.
 */
#include "engine/input/Collider.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

Rect Collider::WorldBounds() const {
    return ShapeToWorld().Bounds(ShapeBounds());
}

bool Collider::IsHit(glm::vec2 point) const {
    const Affine toWorld = ShapeToWorld();
    // A node scaled to 0 along an axis has no inverse, so it cannot be hit.
    return toWorld.Determinant() != 0 && ShapeContains(toWorld.Inverse() * point);
}

void Collider::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("offset", _offset);
}

void CircleCollider::ReadFields(Fields& fields) {
    Collider::ReadFields(fields);
    fields.ReadPositive("radius", _radius);
}

void BoxCollider::ReadFields(Fields& fields) {
    Collider::ReadFields(fields);
    // While _size is unset, the box uses the node's own rectangle.
    if (glm::vec2 size; fields.ReadPositive("size", size)) _size = size;
}

}  // namespace Quillmere
