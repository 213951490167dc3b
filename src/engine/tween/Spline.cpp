/*
 * Turns control points into a run of short straight pieces, ten to a stretch, and stores the
 * distance travelled up to each sample, so that a position can be looked up by length.
 */
#include "engine/tween/Spline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Quillmere {

Spline::Spline(glm::vec2 start, std::span<const glm::vec2> through) : _samples{{start, 0}} {
    constexpr int SUBDIVISIONS = 10;

    // Both ends are doubled, to give the first and the last stretch a neighbour.
    std::vector<glm::vec2> points{start, start};
    points.insert(points.end(), through.begin(), through.end());
    points.push_back(points.back());

    for (std::size_t i = 0; i < through.size(); ++i) {
        for (int step = 1; step <= SUBDIVISIONS; ++step) {
            const float time = static_cast<float>(step) / SUBDIVISIONS;
            const glm::vec2 point =
                glm::catmullRom(points[i], points[i + 1], points[i + 2], points[i + 3], time);
            _samples.push_back({point, Length() + glm::distance(_samples.back().point, point)});
        }
    }
    // The curve's arithmetic may land a hair off the last point; this makes the end exact.
    _samples.back().point = points.back();
}

glm::vec2 Spline::At(float fraction) const {
    const float distance = std::max(fraction, 0.0f) * Length();
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (next == _samples.end()) return _samples.back().point;

    // The next sample lies strictly farther than the distance, so the divisor is above zero even
    // where repeated points give equal distances.
    const Sample& last = *std::prev(next);
    return glm::mix(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
}

}  // namespace Quillmere
