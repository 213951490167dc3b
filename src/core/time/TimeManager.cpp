/*
 * Keeps the game clock as an offset from the device's clock, and turns spans of time into texts.
 * Setup replaces the offset without raising an event, while CheatTime adds to it and raises
 * OnTimeCheated. The text functions use neither; they cut a span into whole units through
 * Components, which takes a negative one as zero.
 */
#include "core/time/TimeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

struct Components {
    explicit Components(TimeSpan time) {
        const std::int64_t total = std::max(time, 0ms) / 1s;
        days = total / 86'400;
        hours = total / 3'600 % 24;
        minutes = total / 60 % 60;
        seconds = total % 60;
    }

    // Callers unpack these by position, so their order counts.
    std::int64_t days, hours, minutes, seconds;
};

}  // namespace

void TimeManager::Setup(const TimeManagerSaveData& saveData) {
    constexpr double LIMIT = TotalSeconds(MAX_TIME_CHEATED);
    const std::chrono::duration<double> seconds(std::clamp(saveData.TimeCheated, -LIMIT, LIMIT));
    _timeCheated = std::chrono::round<TimeSpan>(seconds);
}

LocalDateTime TimeManager::ToLocalTime(DateTime gameTime) const {
    // The device's own moment decides the UTC offset, so the skipped time is taken off before
    // asking.
    return LocalDateTime(gameTime.time_since_epoch() + _clock.UtcOffset(gameTime - _timeCheated));
}

void TimeManager::CheatTime(TimeSpan cheatedTime) {
    // With 999 years skipped, a request for 5 adds 1, and listeners are told 1.
    const TimeSpan added =
        std::clamp(cheatedTime, -MAX_TIME_CHEATED - _timeCheated, MAX_TIME_CHEATED - _timeCheated);
    _timeCheated += added;
    OnTimeCheated.Raise(added);
}

std::string TimeManager::GetPreviewTimeString(TimeSpan time, bool includeSeconds) {
    // Rounds up, so 45,200 ms shows as 46s and the text reaches 0s only at the end. Longer spans
    // round down.
    if (time < 2min)
        return fmt::format("{}s", std::chrono::ceil<std::chrono::seconds>(std::max(time, 0ms)).count());

    const auto [days, hours, minutes, seconds] = Components(time);
    std::vector<std::string> parts;
    if (days > 0) parts.push_back(fmt::format("{}d", days));
    if (hours > 0) parts.push_back(fmt::format("{}hr", hours));
    if (minutes > 0) parts.push_back(fmt::format("{}m", minutes));
    if (includeSeconds && seconds > 0) parts.push_back(fmt::format("{}s", seconds));
    return fmt::to_string(fmt::join(parts, " "));
}

std::string TimeManager::GetActiveTimeString(TimeSpan time, bool includeSeconds) {
    const auto [days, hours, minutes, seconds] = Components(time);
    std::string text;
    const auto append = [&text](std::int64_t unit) {
        text += text.empty() ? fmt::to_string(unit) : fmt::format(":{:02}", unit);
    };
    for (const std::int64_t unit : {days, hours, minutes}) {
        // A zero is kept once a larger unit is shown: 3,604 s with seconds gives 1:00:04.
        if (unit > 0 || !text.empty()) append(unit);
    }
    if (includeSeconds) append(seconds);
    return text;
}

std::string TimeManager::GetEventCountdownTimeString(TimeSpan time) {
    const auto [days, hours, minutes, seconds] = Components(time);
    if (days > 0) return fmt::format("{} {}", days, days == 1 ? "day" : "days");
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace Quillmere
