#include "engine/tween/SmoothDamp.h"

namespace Quillmere {

glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                     float seconds) {
    if (smoothTime > 0) {
        // The spring's exact solution, so the frame rate does not change its path.
        const float frequency = 2 / smoothTime;
        const float decay = std::exp(-frequency * seconds);
        const glm::vec2 gap = current - target;
        const glm::vec2 drift = (velocity + frequency * gap) * seconds;
        const glm::vec2 nextGap = (gap + drift) * decay;
        if (glm::dot(gap, nextGap) > 0) {
            velocity = (velocity - frequency * drift) * decay;
            return target + nextGap;
        }
    }
    velocity = {};
    return target;
}

}  // namespace Quillmere
