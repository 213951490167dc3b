#pragma once

#include <glm/glm.hpp>

#include "engine/base/Geometry.h"

namespace Quillmere {

class Camera;

// Where an edge arrow goes: on the rim of a rectangle, on the ray from its centre to the target.
class OffScreenIndicatorSolver {
public:
    struct Indicator {
        glm::vec2 position;
        glm::vec2 direction;  // of length 1
    };

    // Throws for a missing camera.
    glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec2 worldPoint) const;
    // The left and bottom edges are inside, the right and top ones outside.
    bool IsPointOnScreen(glm::vec2 screenPoint, const Rect& bounds) const;
    // A target inside the bounds keeps its own position. Empty bounds throw.
    Indicator CalculateIndicator(glm::vec2 targetScreenPosition, const Rect& bounds) const;
};

}  // namespace Quillmere
