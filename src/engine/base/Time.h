#pragma once

#include <chrono>
#include <cstdint>

namespace Quillmere {

using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;  // UTC
using LocalDateTime = std::chrono::local_time<TimeSpan>;

constexpr double TotalSeconds(std::chrono::duration<double> span) {
    return span.count();
}

// Game time, which moves only while frames run.
struct FrameTime {
    static constexpr float MAX_DELTA = 1.0f / 30.0f;

    std::uint64_t index = 0;
    float delta = 0;     // seconds
    double elapsed = 0;  // seconds
};

}  // namespace Quillmere
