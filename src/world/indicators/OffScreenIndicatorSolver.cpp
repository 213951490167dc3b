/*
 * Stateless geometry for the edge arrows: it converts world points to the screen, tests them
 * against a rectangle, and pulls outside points back to the rim along the line to the centre.
 */
#include "world/indicators/OffScreenIndicatorSolver.h"

#include <algorithm>
#include <optional>

#include "engine/base/Error.h"
#include "engine/render/Camera.h"

namespace Quillmere {

glm::vec2 OffScreenIndicatorSolver::WorldToScreenPoint(const Camera* camera, glm::vec2 worldPoint) const {
    if (!camera) throw InvalidOperationError("camera");
    return camera->WorldToScreenPoint(worldPoint);
}

bool OffScreenIndicatorSolver::IsPointOnScreen(glm::vec2 screenPoint, const Rect& bounds) const {
    return screenPoint.x >= bounds.min.x && screenPoint.x < bounds.max.x && screenPoint.y >= bounds.min.y &&
           screenPoint.y < bounds.max.y;
}

OffScreenIndicatorSolver::Indicator OffScreenIndicatorSolver::CalculateIndicator(
    glm::vec2 targetScreenPosition, const Rect& bounds) const {
    const glm::vec2 size = bounds.Size();
    if (size.x <= 0 || size.y <= 0) {
        throw ArgumentError(
            "The given bounds must have width and height greater than zero!\n({}, {}, {}, {})", bounds.min.x,
            bounds.min.y, size.x, size.y);
    }
    const glm::vec2 centre = bounds.Centre();
    const glm::vec2 half = size / 2.0f;
    const glm::vec2 q = targetScreenPosition - centre;

    glm::vec2 result = q;
    // A target straight above or below has no slope, so only its height is clamped; the exact
    // centre also comes this way.
    if (q.x == 0) {
        result.y = std::clamp(q.y, -half.y, half.y);
    } else {
        const float slope = q.y / q.x;
        std::optional<glm::vec2> a;
        std::optional<glm::vec2> b;
        if (q.x > half.x) a = glm::vec2(half.x, slope * half.x);
        if (q.x < -half.x) a = glm::vec2(-half.x, -slope * half.x);
        // The slope cannot be zero here, since q.y lies beyond half the height.
        if (q.y > half.y) b = glm::vec2(half.y / slope, half.y);
        if (q.y < -half.y) b = glm::vec2(-half.y / slope, -half.y);
        // Past both edges there are two candidates. With bounds 200 by 100 and q at (300, 100), a
        // is (100, 33.3) and b is (150, 50); 0.75 exceeds 0.33, so a wins, and b would indeed lie
        // outside.
        if (a && b) {
            // The edge that the ray from the centre crosses first.
            result = std::abs(b->x) / size.x > std::abs(a->y) / size.y ? *a : *b;
        } else if (a) {
            result = *a;
        } else if (b) {
            result = *b;
        }
    }
    // Within about 0.22 of the centre the offset is too short to give a useful direction, so
    // positive y stands in.
    const glm::vec2 direction =
        result.x * result.x + result.y * result.y > 0.05f ? glm::normalize(result) : glm::vec2(0, 1);
    return {centre + result, direction};
}

}  // namespace Quillmere
