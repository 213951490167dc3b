#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace Quillmere {

// A Catmull-Rom curve from a start through some points, measured so that it can be walked at an even pace.
class Spline {
public:
    Spline(glm::vec2 start, std::span<const glm::vec2> through);

    float Length() const { return _samples.back().distance; }
    // The point at a fraction of the length.
    glm::vec2 At(float fraction) const;

private:
    struct Sample {
        glm::vec2 point;
        float distance;
    };

    std::vector<Sample> _samples;
};

}  // namespace Quillmere
