/*
 * Checks the game's time, which is the device's time plus a saved offset that CheatTime raises,
 * and the texts made from time spans. The offset stays within MAX_TIME_CHEATED in both directions,
 * so that sums with it cannot overflow. A virtual clock stands still between calls, which allows
 * exact comparisons.
 */
#include <gmock/gmock.h>

#include "core/time/TimeManager.h"
#include "engine/platform/simulated/VirtualClock.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

struct TimeManagerTest : testing::Test {
    VirtualClock clock;
    TimeManager time{clock};
};

TEST_F(TimeManagerTest, RunsAheadOfTheDeviceByWhatWasSkippedAndSavesIt) {
    clock.SetUtcOffset(-5h);
    time.Setup({.TimeCheated = 3600.25});
    TimeSpan announced{};
    // Listeners get the span just skipped, not the whole offset.
    const auto listening = time.OnTimeCheated.Subscribe([&](TimeSpan span) { announced = span; });
    time.CheatTime(90s);

    EXPECT_EQ(announced, 90s);
    // 3600.25 s from the save and 90 s skipped make 3690.25 s.
    EXPECT_EQ(time.Time() - clock.UtcNow(), 3'690'250ms);
    EXPECT_EQ(time.LocalTime().time_since_epoch(), time.Time().time_since_epoch() - 5h);
    EXPECT_EQ(time.GetSaveData().TimeCheated, 3690.25);
    EXPECT_EQ(TimeManager::GetMidnightDateTime(time.Time(), 1), VirtualClock::DEFAULT_DAY + 24h);
}

TEST_F(TimeManagerTest, AWildOffsetDoesNotOverflow) {
    time.Setup({.TimeCheated = -1e300});
    EXPECT_EQ(clock.UtcNow() - time.Time(), TimeManager::MAX_TIME_CHEATED);
    // The largest span is added twice, so a sum that was not clamped would overflow.
    time.CheatTime(TimeSpan::max());
    time.CheatTime(TimeSpan::max());
    EXPECT_EQ(time.Time() - clock.UtcNow(), TimeManager::MAX_TIME_CHEATED);
}

TEST(TimeTexts, ShowASpanInEachStyle) {
    // A preview rounds up and an active time rounds down: 9.2 s give "10s" and "9". Previews stay
    // in seconds below two minutes, hence "120s" for 119.5 s but "2m" for 2 min. They leave out
    // units that are zero, where active times write 00. The short forms keep the two largest units
    // or drop the seconds, and the countdown changes to whole days from 24 h on.
    const struct {
        TimeSpan span;
        std::string preview, shortPreview, active, shortActive, countdown;
    } cases[] = {
        {-3s, "0s", "0s", "0", "", "00:00:00"},
        {9'200ms, "10s", "10s", "9", "", "00:00:09"},
        {65s, "65s", "65s", "1:05", "1", "00:01:05"},
        {119'500ms, "120s", "120s", "1:59", "1", "00:01:59"},
        {2min, "2m", "2m", "2:00", "2", "00:02:00"},
        {2h + 3min + 4s, "2hr 3m 4s", "2hr 3m", "2:03:04", "2:03", "02:03:04"},
        {26h + 5s, "1d 2hr 5s", "1d 2hr", "1:02:00:05", "1:02:00", "1 day"},
        {48h, "2d", "2d", "2:00:00:00", "2:00:00", "2 days"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(TimeManager::GetPreviewTimeString(expected.span, true), expected.preview);
        EXPECT_EQ(TimeManager::GetPreviewTimeString(expected.span, false), expected.shortPreview);
        EXPECT_EQ(TimeManager::GetActiveTimeString(expected.span, true), expected.active);
        EXPECT_EQ(TimeManager::GetActiveTimeString(expected.span, false), expected.shortActive);
        EXPECT_EQ(TimeManager::GetEventCountdownTimeString(expected.span), expected.countdown);
    }
}

}  // namespace
}  // namespace Quillmere
