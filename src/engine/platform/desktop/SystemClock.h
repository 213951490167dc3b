#pragma once

#include "engine/platform/Clock.h"

namespace Quillmere {

// The computer's own clocks and time zone.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    std::chrono::seconds UtcOffset(DateTime moment) const override;
    std::chrono::nanoseconds Uptime() const override;
};

}  // namespace Quillmere
