#pragma once

#include <string>

#include "core/time/TimeManagerSaveData.h"
#include "engine/base/Event.h"
#include "engine/platform/Clock.h"

namespace Quillmere {

// The game's clock: the device's, plus whatever the developer tools have skipped. Timed rules read this one.
class TimeManager {
public:
    // Either way. It keeps the game's dates within the years that a save can hold.
    static constexpr TimeSpan MAX_TIME_CHEATED = std::chrono::years(1000);

    Event<TimeSpan> OnTimeCheated;  // the span just added

    explicit TimeManager(const Clock& clock) : _clock(clock) {}

    void Setup(const TimeManagerSaveData& saveData);
    TimeManagerSaveData GetSaveData() const { return {.TimeCheated = TotalSeconds(_timeCheated)}; }

    DateTime Time() const { return _clock.UtcNow() + _timeCheated; }
    LocalDateTime LocalTime() const { return ToLocalTime(Time()); }
    LocalDateTime ToLocalTime(DateTime gameTime) const;
    void CheatTime(TimeSpan cheatedTime);

    // The texts show a span that has run out as zero.
    // "46s", "1d 2hr 5s"
    static std::string GetPreviewTimeString(TimeSpan time, bool includeSeconds);
    // "4", "3:04", "1:02:03:04"
    static std::string GetActiveTimeString(TimeSpan time, bool includeSeconds);
    // "05:03:09", "2 days"
    static std::string GetEventCountdownTimeString(TimeSpan time);

    template <class Date>
    static Date GetMidnightDateTime(Date date, int daysAhead) {
        return std::chrono::floor<std::chrono::days>(date) + std::chrono::days(daysAhead);
    }

private:
    const Clock& _clock;
    TimeSpan _timeCheated{};
};

}  // namespace Quillmere
