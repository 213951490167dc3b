#pragma once

#include "engine/scene/Node.h"

namespace Quillmere {

class Random;

// The rectangle, centred on its node, that a game scene fills and the camera keeps its view inside.
class WorldBounds final : public Component {
public:
    glm::vec2 Position() const { return GetNode().Position(); }
    glm::vec2 Extents() const { return _size / 2.0f; }
    // On a screen narrower than the one the game is laid out for, the view keeps the width it has there and
    // shows more height, as the UI does, instead of keeping its height and losing the sides.
    bool KeepsWidth() const { return _keepsWidth; }

    // The nearest place for an object that reaches so far each way. Along an axis where it cannot fit, that
    // is the middle.
    glm::vec2 GetClosestInBoundsPoint(glm::vec2 targetPoint, glm::vec2 objectExtents = {}) const;
    glm::vec2 GetRandomPointInBounds(Random& random) const;
    bool IsPointInBounds(glm::vec2 point) const { return Rect::Around(Position(), _size).Contains(point); }
    // Grows evenly about the centre.
    void ExpandToPoint(glm::vec2 point) { _size = glm::max(_size, 2.0f * glm::abs(point - Position())); }

private:
    void ReadFields(Fields& fields) override;

    glm::vec2 _size{1};
    bool _keepsWidth = false;
};

}  // namespace Quillmere
