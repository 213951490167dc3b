#pragma once

#include "engine/base/Geometry.h"

namespace Quillmere {

// One step of a critically damped spring, which trails a moving target by `smoothTime` seconds and never
// passes it. The caller keeps `velocity` from step to step.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                     float seconds);

}  // namespace Quillmere
