/*
 * Runs coroutines frame by frame with hand-fed frame time and a virtual clock, and checks when
 * they resume, stop, fail and give back what they hold. Routines add letters to a shared story, so
 * the order of their steps can be read off one string. Run moves frame time alone; the clock is
 * advanced separately.
 */
#include <gtest/gtest.h>

#include "engine/base/Guard.h"
#include "engine/base/Routine.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/simulated/VirtualClock.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

struct Routines : testing::Test {
    std::string story;
    std::vector<LogMessage> logged;
    // The scheduler is built from time, clock and log, so these have to be declared before it.
    FrameTime time;
    VirtualClock clock;
    Log log;
    Subscription logging =
        log.OnMessage.Subscribe([this](const LogMessage& message) { logged.push_back(message); });
    Lifetime issuer;
    Scheduler scheduler{time, clock, log};
    Lifetime owner;
    RoutineHandle self;

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            time = {time.index + 1, 1 / 60.0f, time.elapsed + 1 / 60.0f};
            scheduler.Tick();
        }
    }

    Routine Tell(char word) {
        story += word;
        co_return;
    }
    Routine TellAround(Wait wait) {
        co_await Tell('a');
        co_await std::move(wait);
        co_await Tell('b');
    }
    Routine Guarding(Routine inner) {
        // Lies in the coroutine's frame, so g is added whether the routine finishes, is stopped or
        // is unwound by an exception. The z below needs a normal return from inner.
        const Guard guard(issuer, log, [this] { story += 'g'; });
        co_await std::move(inner);
        story += 'z';
    }
    Routine StopSelf() {
        // Lets Start return first, so that self holds the handle by the time it is used.
        co_await NextFrame();
        self.Stop();
        story += 's';
    }
    Routine Throw() {
        co_await NextFrame();
        throw Error("stung");
    }
    Routine After(RoutineHandle other) {
        co_await other;
        story += 'w';
    }
};

TEST_F(Routines, FirstStepRunsInsideTheCallAndEveryWaitEndsInALaterFrame) {
    for (const Wait& wait : {NextFrame(), Seconds(0), RealSeconds(-1), Until([] { return true; })}) {
        story.clear();
        const RoutineHandle handle = scheduler.Start(owner, TellAround(wait));
        // Ticks without a new frame, so even waits that are already over, such as RealSeconds(-1),
        // must still hold.
        scheduler.Tick();
        EXPECT_EQ(story, "a");
        Run(1);
        EXPECT_EQ(story, "ab");
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, OnlyRealSecondsCountTimeWithoutFrames) {
    const RoutineHandle game = scheduler.Start(owner, TellAround(Seconds(1)));
    const RoutineHandle real = scheduler.Start(owner, TellAround(RealSeconds(600)));

    // Ten minutes pass without a frame. That covers the 600 real seconds, while Seconds(1) still
    // needs its 60 frames.
    clock.Advance(10min);
    Run(59);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_FALSE(real.IsRunning());
    Run(1);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(Routines, EndingTheOwnerGivesBackGuardsAndFreesThoseWaiting) {
    scheduler.Start(issuer, After(scheduler.Start(owner, Guarding(TellAround(Seconds(5))))));
    Run(2);
    // The guard gives back inside Renew, but the waiting routine resumes in a later frame, so
    // there is no w yet. The 400 frames outlast the 5 seconds, so a survivor would have added b.
    owner.Renew();
    EXPECT_EQ(story, "ag");
    Run(400);
    EXPECT_EQ(story, "agw");
}

TEST_F(Routines, OneThatStopsItselfFinishesOnlyItsCurrentStep) {
    self = scheduler.Start(owner, Guarding(StopSelf()));
    Run(3);
    // The step runs on to s after the stop. Then the routine is taken apart, which gives g but no
    // z.
    EXPECT_EQ(story, "sg");
}

TEST_F(Routines, AnExceptionUnwindsItsCallersIsLoggedAndSparesTheOthers) {
    scheduler.Start(owner, Guarding(Throw()));
    scheduler.Start(owner, TellAround(NextFrame()));
    Run(1);

    // The a comes from the second routine's start. In the next frame the exception releases the
    // guard for g, and the second routine still goes on to b.
    EXPECT_EQ(story, "agb");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Exception);
    EXPECT_EQ(logged[0].text, "stung");
    EXPECT_NE(logged[0].stackTrace.find("RoutineTest.cpp"), std::string::npos) << logged[0].stackTrace;
}

}  // namespace
}  // namespace Quillmere
