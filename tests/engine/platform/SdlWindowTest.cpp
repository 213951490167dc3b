/*
 * Pushes raw SDL events into the queue and checks what SdlWindow makes of them, written out as
 * short strings. Mouse buttons and touches both become numbered fingers, and window changes become
 * signals. Positions are turned from SDL's downward y to an upward one in a window of 1280 by 720.
 * SDL's offscreen driver stands in for a display, so its variable has to be set before a window is
 * made.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/base/Error.h"
#include "engine/platform/ScopedVariable.h"
#include "engine/platform/desktop/SdlWindow.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A device of SDL_TOUCH_MOUSEID marks a mouse event that SDL made up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
    return {.button = {.type = type, .which = device, .button = button, .x = x, .y = y}};
}

SDL_Event Touch(Uint32 type, SDL_FingerID finger, SDL_TouchID device = 1) {
    // SDL gives touches as fractions of the window: 0.5 * 1280 = 640 across, and 0.25 * 720 = 180
    // from the top, which is 540 from the bottom.
    return {.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = 0.5f, .y = 0.25f}};
}

SDL_Event WindowChange(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

struct Describe {
    std::string operator()(const FingerInput& input) const {
        // The names are picked by the phase's number, so their order has to match the enum. The
        // same holds for the signals below.
        return fmt::format("{} {} at {},{}", std::array{"down", "move", "up"}[static_cast<int>(input.phase)],
                           input.finger, input.position.x, input.position.y);
    }
    std::string operator()(const WheelInput& input) const {
        return fmt::format("wheel {} at {},{}", input.notches, input.position.x, input.position.y);
    }
    std::string operator()(WindowSignal signal) const {
        return std::array{"minimized", "restored", "closed", "exposed"}[static_cast<int>(signal)];
    }
};

std::vector<std::string> Feed(SdlWindow& window, std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    std::vector<std::string> taken;
    for (const WindowEvent& event : window.TakeEvents(10s)) taken.push_back(std::visit(Describe(), event));
    return taken;
}

// The window is shown, and asks to be drawn, once its renderer has started; what came meanwhile follows.
TEST(SdlWindowStartTest, ItsFirstEventsAskForADrawOnceItsRendererHasStarted) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    SdlWindow window("Test", false);
    EXPECT_FALSE(window.Device().HasStarted());
    // The press is queued before the renderer has started, yet must be reported after "exposed".
    // Its y of 20 becomes 720 - 20 = 700.
    EXPECT_THAT(Feed(window, {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)}),
                ElementsAre("exposed", "down 0 at 10,700"));
    EXPECT_TRUE(window.Device().HasStarted());
    EXPECT_THAT(Feed(window, {Mouse(SDL_MOUSEBUTTONUP, 10, 20)}), ElementsAre("up 0 at 10,700"));
}

struct SdlWindowTest : testing::Test {
    ScopedVariable driver{"SDL_VIDEODRIVER", "offscreen"};
    SdlWindow window{"Test", false};

    // Takes the opening "exposed" out of the way, so the tests see just the events they feed.
    SdlWindowTest() { EXPECT_THAT(Feed({}), ElementsAre("exposed")); }

    // The qualified name is needed: inside the class, Feed alone would find this method.
    std::vector<std::string> Feed(std::vector<SDL_Event> events) { return Quillmere::Feed(window, events); }
};

TEST_F(SdlWindowTest, EachPressTakesTheLowestFreeFingerOnce) {
    // The right button and both made-up events, touch as mouse and mouse as touch, are dropped.
    // Touch 70 takes finger 0 and the mouse 1; once 70 lifts, 71 gets 0 again. The mouse's motion
    // counts while its button is down, even outside the window at x = -5, and not after the
    // release.
    EXPECT_THAT(Feed({Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                      Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      Touch(SDL_FINGERDOWN, 70),
                      Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
                      Touch(SDL_FINGERDOWN, 5, SDL_MOUSE_TOUCHID),
                      Touch(SDL_FINGERUP, 70),
                      Touch(SDL_FINGERDOWN, 71),
                      {.motion = {.type = SDL_MOUSEMOTION, .x = -5, .y = 30}},
                      Mouse(SDL_MOUSEBUTTONUP, -5, 30),
                      {.motion = {.type = SDL_MOUSEMOTION, .x = 9, .y = 9}},
                      {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2, .mouseX = 9, .mouseY = 9}}}),
                ElementsAre("down 0 at 640,540", "down 1 at 10,700", "up 0 at 640,540", "down 0 at 640,540",
                            "move 1 at -5,690", "up 1 at -5,690", "wheel 2 at 9,711"));
}

TEST_F(SdlWindowTest, MinimisingLiftsFingersAndSignalsOncePerChange) {
    // The first restore changes nothing, as the window wasn't minimized. Minimizing lifts the held
    // finger before it signals, so the late button release finds nothing to lift. A repeated
    // minimize is silent, and maximize and restore together give one "restored".
    EXPECT_THAT(Feed({WindowChange(SDL_WINDOWEVENT_RESTORED), WindowChange(SDL_WINDOWEVENT_FOCUS_LOST),
                      Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), WindowChange(SDL_WINDOWEVENT_MINIMIZED),
                      WindowChange(SDL_WINDOWEVENT_MINIMIZED), WindowChange(SDL_WINDOWEVENT_MAXIMIZED),
                      WindowChange(SDL_WINDOWEVENT_RESTORED), Mouse(SDL_MOUSEBUTTONUP, 10, 20)}),
                ElementsAre("down 0 at 10,700", "up 0 at 10,700", "minimized", "restored"));
}

TEST_F(SdlWindowTest, TerminationClosesIt) {
    // SDL catches this signal and turns it into a quit event. Without its handler the test process
    // would end here.
    std::raise(SIGTERM);
    EXPECT_THAT(Feed({}), ElementsAre("closed"));
}

TEST(SdlWindowWithoutDisplayTest, ThrowsRatherThanDrawUnseen) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "");
    const ScopedVariable wayland("WAYLAND_DISPLAY", "");
    for (const char* name : {"", "no such display"}) {
        const ScopedVariable display("DISPLAY", name);
        // The constructor has to fail by itself, with no fallback to a driver that shows nothing.
        EXPECT_THROW(SdlWindow("Test", false), Error) << name;
    }
}

}  // namespace
}  // namespace Quillmere
