#pragma once

#include "engine/platform/Clock.h"

namespace Quillmere {

// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    static constexpr std::chrono::sys_days DEFAULT_DAY = std::chrono::year(2026) / 3 / 4;

    explicit VirtualClock(DateTime start = DEFAULT_DAY + std::chrono::hours(12)) : _start(start) {}

    DateTime UtcNow() const override { return _start + std::chrono::floor<TimeSpan>(_uptime); }
    std::chrono::seconds UtcOffset(DateTime) const override { return _utcOffset; }
    std::chrono::nanoseconds Uptime() const override { return _uptime; }

    void Advance(std::chrono::nanoseconds span) { _uptime += span; }
    // Moves the wall clock alone, as a player does in the device's settings.
    void ShiftWallClock(TimeSpan span) { _start += span; }
    void SetUtcOffset(std::chrono::seconds offset) { _utcOffset = offset; }

private:
    DateTime _start;
    std::chrono::nanoseconds _uptime{};
    std::chrono::seconds _utcOffset{};
};

}  // namespace Quillmere
