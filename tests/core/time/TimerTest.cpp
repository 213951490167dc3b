/*
 * Follows timers from creation to their end, through skipped time, hurrying and changes of the
 * wall clock. Restore makes a timer that started in the past and records its ends and the periods
 * it reports. Missed periods are reported in a later frame and not during creation, which gives
 * listeners time to subscribe.
 */
#include "core/time/Timer.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Timers : GameTest {
    std::shared_ptr<Timer> timer;
    int ends = 0;
    std::vector<int> periods;
    Subscription counting;

    Timers() { Launch(); }

    // Subscribes after the timer exists, so a report made during creation would be missed.
    void Restore(TimeSpan startedAgo, double duration, bool isRepeating) {
        timer = Services().timerFactory.Create(
            {{Services().timeManager.Time() - startedAgo}, duration, isRepeating}, [this] { ++ends; });
        counting = timer->OnTimeElapsedAccumulated.Subscribe([this](int count) { periods.push_back(count); });
    }
};

TEST_F(Timers, ARepeatingOneReportsThePeriodsMissedAndCarriesTheRestOver) {
    // 250 s are two periods of 120 s and 10 s of the third, which leaves 110 s. The end callback
    // runs once for both periods.
    Restore(250s, 120, true);
    EXPECT_EQ(ends, 0);
    RunFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(timer->SecondsRemaining(), 110, 0.05);

    Skip(109s);
    EXPECT_THAT(periods, ElementsAre(2));
    Skip(1s);
    EXPECT_THAT(periods, ElementsAre(2, 1));
}

TEST_F(Timers, HurryingEndsARunInsideTheCallAndOnlyOnce) {
    Restore(0s, 60, false);
    Services().timeManager.CheatTime(10s);
    EXPECT_DOUBLE_EQ(timer->SecondsRemaining(), 40);

    // No frame runs before the checks, so the end has to be called from inside HurryTimerFully.
    timer->HurryTimerFully();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer->IsComplete());
    timer->HurryTimerFully();
    Services().timeManager.CheatTime(1h);
    Skip(1h);
    EXPECT_EQ(ends, 1);
}

TEST_F(Timers, AListenerMayDropItsTimer) {
    Restore(0s, 5, true);
    // The timer is dropped in the middle of its own announcements. The end callback has been
    // called by then, and the report of periods must no longer follow.
    const Subscription dropping = timer->OnTimeElapsed.Subscribe([this] { timer.reset(); });
    Skip(5s);
    Skip(5s);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(periods, ElementsAre());
}

TEST_F(Timers, AClockSetBackCountsOnePeriodAndStartsAfresh) {
    Restore(0s, 10, true);
    // By the wall clock the timer would now start in the future, yet 10 s of running time still
    // end it. It counts one period and starts again with the full 10 s.
    device.clock.ShiftWallClock(-1h);
    Skip(10s);

    EXPECT_THAT(periods, ElementsAre(1));
    EXPECT_DOUBLE_EQ(timer->SecondsRemaining(), 10);
    EXPECT_THAT(TakeLogged(LogType::Warning),
                ElementsAre(HasSubstr("Timer finished way too early. Was supposed to take 10,")));
}

TEST_F(Timers, AbsurdSavedNumbersOverflowNothing) {
    // 2000 years of such tiny periods are more than an int can count, so the report stops at the
    // largest int.
    Restore(std::chrono::years(2000), 1e-9, true);
    RunFrames(1);
    EXPECT_THAT(periods, ElementsAre(std::numeric_limits<int>::max()));

    Restore(0s, 1e300, false);
    EXPECT_FALSE(timer->IsComplete());
    EXPECT_THROW(Services().timerFactory.Create(-1, false), ArgumentError);
}

}  // namespace
}  // namespace Quillmere
