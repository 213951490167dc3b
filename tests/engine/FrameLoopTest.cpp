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

    explicit ScriptedWindow(VirtualClock& virtualClock) : clock(virtualClock) {}

    Screen CurrentScreen() const override { return {}; }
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
};

TEST_F(Loop, KeepsToTheFrameRateCap) {
    engine.SetFrameRateCap(50);
    while (device.clock.Uptime() < 1s) loop.Step();
    EXPECT_EQ(engine.Time().index, 50u);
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
