/*
 * Works out positions inside the rectangle from its centre and half-size.
 */
#include "shell/camera/WorldBounds.h"

#include "engine/platform/Random.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

glm::vec2 WorldBounds::GetClosestInBoundsPoint(glm::vec2 targetPoint, glm::vec2 objectExtents) const {
    // With extents of 5, an object reaching 3 may stray 2 from the centre; one reaching 6 gets 0,
    // not a negative range that would turn the clamp inside out.
    const glm::vec2 room = glm::max(Extents() - objectExtents, 0.0f);
    return glm::clamp(targetPoint, Position() - room, Position() + room);
}

glm::vec2 WorldBounds::GetRandomPointInBounds(Random& random) const {
    return Position() + Extents() * glm::vec2{random.Between(-1, 1), random.Between(-1, 1)};
}

void WorldBounds::ReadFields(Fields& fields) {
    fields.ReadPositive("size", _size);
    fields.Read("keepWidth", _keepsWidth);
}

}  // namespace Quillmere
