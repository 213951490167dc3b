#include <deque>

#include "engine/FrameLoop.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

// Hands out one signal a call, and sleeps on the virtual clock when it has none.
struct ScriptedWindow final : Window {
    VirtualClock& clock;
    std::deque<WindowSignal> signals;
    std::optional<int> refreshRate;
    bool holdsToRefresh = false;

    explicit ScriptedWindow(VirtualClock& virtualClock) : clock(virtualClock) {}

    Screen CurrentScreen() const override { return {}; }
    std::optional<int> RefreshRate() const override { return refreshRate; }
    bool HoldsToRefresh() const override { return holdsToRefresh; }
    std::vector<WindowEvent> TakeEvents(std::chrono::milliseconds patience) override {
        if (signals.empty()) {
            clock.Advance(patience);
            return {};
        }
        const WindowSignal signal = signals.front();
        signals.pop_front();
        return {signal};
    }
};

struct Loop : EngineTest {
    ScriptedWindow window{device.clock};
    FrameLoop loop{engine, window};

    // How long a step waited for its frame.
    std::chrono::nanoseconds StepTime() {
        const auto start = device.clock.Uptime();
        loop.Step();
        return device.clock.Uptime() - start;
    }
};

TEST_F(Loop, KeepsToThePaceOfTheDisplayOrElseOfTheGameAndNeverGoesFaster) {
    struct Case {
        std::optional<int> refreshRate;
        bool holdsToRefresh;
        std::optional<int> cap;
        double frames;
    };
    for (const auto& [refreshRate, holdsToRefresh, cap, frames] : {
             Case{std::nullopt, false, std::nullopt, 60},
             Case{std::nullopt, false, 50, 50},
             Case{144, false, std::nullopt, 60},
             Case{144, false, 120, 120},
             Case{50, false, 60, 50},
             Case{144, true, std::nullopt, 144},
             Case{144, true, 60, 144},
         }) {
        window.refreshRate = refreshRate;
        window.holdsToRefresh = holdsToRefresh;
        engine.SetFrameRateCap(cap);
        FrameLoop paced(engine, window);
        // The first frame runs at once.
        const auto start = device.clock.Uptime();
        paced.Step();
        EXPECT_EQ(device.clock.Uptime(), start);
        const std::uint64_t before = engine.Time().index;
        const auto end = device.clock.Uptime() + 1s;
        while (device.clock.Uptime() < end) paced.Step();
        // The last step may fall a little short of the second, and run one more.
        EXPECT_NEAR(static_cast<double>(engine.Time().index - before), frames, 1)
            << refreshRate.value_or(0) << " " << cap.value_or(0);
    }
}

// A frame that draws nothing has nothing to pace on the screen.
TEST_F(Loop, AFrameThatDrawsNothingAndLeavesASceneToLoadIsFollowedAtOnce) {
    WriteScene("First", "<Node/>");
    WriteScene("Second", "<Node/>");
    loop.Step();
    engine.Scenes().OpenAsync("First", SceneManager::Mode::Additive, [&](bool) {
        engine.Scenes().OpenAsync("Second", SceneManager::Mode::Additive);
    });
    EXPECT_GT(StepTime(), 0ms);
    EXPECT_EQ(StepTime(), 0ms);
    EXPECT_NE(engine.Scenes().FindScene("Second"), nullptr);
    EXPECT_GT(StepTime(), 0ms);
}

// So does one that asks for haste: only the frame after it follows at once, and only where it drew nothing.
TEST_F(Loop, AFrameThatAsksForHasteAndDrawsNothingIsFollowedAtOnce) {
    loop.Step();
    engine.HurryNextFrame();
    EXPECT_GT(StepTime(), 0ms);
    EXPECT_EQ(StepTime(), 0ms);
    EXPECT_GT(StepTime(), 0ms);

    engine.HurryNextFrame();
    window.signals = {WindowSignal::Exposed};
    EXPECT_GT(StepTime(), 0ms);
    EXPECT_EQ(graphics.presented, 2);
    EXPECT_GT(StepTime(), 0ms);
    EXPECT_GT(StepTime(), 0ms);
}

// The window asks to be drawn once its renderer has started, and that first frame waits out no pace.
TEST_F(Loop, WhileTheDeviceStartsFramesRunUndrawnAndTheFirstShownFollowsAtOnce) {
    graphics.started = false;
    loop.Step();
    EXPECT_GT(StepTime(), 0ms);
    EXPECT_EQ(graphics.presented, 0);

    graphics.started = true;
    window.signals = {WindowSignal::Exposed};
    EXPECT_EQ(StepTime(), 0ms);
    EXPECT_EQ(graphics.presented, 1);
}

TEST_F(Loop, DrawsAFrameOnlyWhenItLooksDifferentOrTheWindowLostWhatItShowed) {
    Open("<Camera/><Line id='dot' points='0 0, 1 0' thickness='0.2'/>");
    const auto presentsOver = [&](int steps) {
        const int before = graphics.presented;
        for (int i = 0; i < steps; ++i) loop.Step();
        return graphics.presented - before;
    };
    EXPECT_EQ(presentsOver(5), 1);
    NodeNamed("dot").SetPosition({1, 0});
    EXPECT_EQ(presentsOver(5), 1);
    for (const WindowSignal signal : {WindowSignal::Exposed, WindowSignal::Restored}) {
        window.signals = {signal};
        EXPECT_EQ(presentsOver(5), 1);
    }
}

TEST_F(Loop, RunsNoFrameWhileMinimisedAndClosesByWayOfTheBackground) {
    window.signals = {WindowSignal::Minimized};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(loop.Step());
    EXPECT_EQ(engine.Time().index, 0u);

    window.signals = {WindowSignal::Restored};
    EXPECT_TRUE(loop.Step());
    EXPECT_EQ(engine.Time().index, 1u);

    window.signals = {WindowSignal::Closed};
    EXPECT_FALSE(loop.Step());
    EXPECT_TRUE(engine.IsPaused());
}

}  // namespace
}  // namespace Quillmere
