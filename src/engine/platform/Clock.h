#pragma once

#include <chrono>

#include "engine/base/Time.h"

namespace Quillmere {

// The device's two clocks: the one on the wall, which the player can set, and one that only runs forward.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    // How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(DateTime moment) const = 0;
    // From an arbitrary start; counts time spent suspended.
    virtual std::chrono::nanoseconds Uptime() const = 0;
};

}  // namespace Quillmere
