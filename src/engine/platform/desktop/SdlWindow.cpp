/*
 * Turns what SDL reports into the game's window events, and keeps the window hidden until its
 * renderer has started. TakeEvents drives it all: it first gets the window shown, then polls SDL
 * and hands each event to Translate. Touches and the left mouse button both end in Track, which
 * gives them out as numbered fingers. What is found gathers in _events and leaves in one batch.
 * Positions are in the renderer's pixels, with y counted upwards from the bottom edge.
 */
#include "engine/platform/desktop/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/base/Error.h"

namespace Quillmere {
namespace {

using Phase = FingerInput::Phase;

constexpr glm::ivec2 MINIMUM_SIZE{640, 360};
// SDL's own wait can miss a signal, and on some drivers wakes a thousand times a second.
constexpr std::chrono::milliseconds NAP{10};
// While minimized, SDL is polled about eight times a second instead of a hundred.
constexpr std::chrono::milliseconds MINIMIZED_NAP{125};

// Left to choose, SDL would settle for a driver that shows nothing.
std::string VisibleDrivers() {
    // A driver named in the environment wins over the two guesses below. With both displays set,
    // the list is "x11,wayland", and SDL tries them in that order.
    if (HasEnvironmentValue("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    std::vector<std::string_view> drivers;
    if (HasEnvironmentValue("DISPLAY")) drivers.push_back("x11");
    if (HasEnvironmentValue("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    if (drivers.empty()) throw Error("Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return fmt::to_string(fmt::join(drivers, ","));
}

SdlPointer<SDL_Window> OpenWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return OpenHiddenWindow(VisibleDrivers().c_str(), title.c_str(), Screen{}.size);
}

}  // namespace

// The graphics refer to the window, so it must be declared before them: it is then made first and
// destroyed last, after any start still running on its own thread has been waited for.
SdlWindow::SdlWindow(const std::string& title, bool vsync)
    : _window(OpenWindow(title)), _graphics(*_window, vsync, SdlGraphics::Start::Aside) {}

void SdlWindow::SetIcon(Bitmap icon) {
    // The renderer may still be starting on another thread, so the window is left alone and Show
    // sets the icon. A later icon replaces one still waiting.
    if (!_isShown) {
        _icon = std::move(icon);
        return;
    }
    // The surface lasts only for this statement, which is enough because SDL copies the icon.
    SDL_SetWindowIcon(_window.get(), ToSurface(icon).get());
}

Screen SdlWindow::CurrentScreen() const {
    return {.size = glm::max(_graphics.Size(), 1)};
}

std::optional<int> SdlWindow::RefreshRate() const {
    if (!_isShown) return std::nullopt;
    SDL_DisplayMode mode{};
    // SDL gives a rate of 0 where it does not know one.
    if (SDL_GetWindowDisplayMode(_window.get(), &mode) != 0 || mode.refresh_rate <= 0) return std::nullopt;
    return mode.refresh_rate;
}

// Returns as soon as there are events, or empty once `patience` has run out; with no patience it
// still polls once. The call that shows the window does not wait a second time, since Show leaves
// an Exposed event and the loop ends after its first poll.
std::vector<WindowEvent> SdlWindow::TakeEvents(std::chrono::milliseconds patience) {
    if (!_isShown && !Show(patience)) return {};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
        const auto now = std::chrono::steady_clock::now();
        if (!_events.empty() || now >= deadline) return std::exchange(_events, {});
        const std::chrono::nanoseconds nap = _minimized ? MINIMIZED_NAP : NAP;
        // With 4 ms left, the nap is 4 ms and not 10. tv_nsec must stay below a whole second,
        // which both naps do.
        const std::timespec span{.tv_nsec = std::min(nap, deadline - now).count()};
        nanosleep(&span, nullptr);  // unlike sleep_for, a signal cuts it short
    }
}

// An OpenGL renderer may have made the system's window anew, without the limits set before.
bool SdlWindow::Show(std::chrono::milliseconds patience) {
    if (!_graphics.AwaitStart(patience)) return false;
    SDL_SetWindowMinimumSize(_window.get(), MINIMUM_SIZE.x, MINIMUM_SIZE.y);
    if (_icon) SDL_SetWindowIcon(_window.get(), ToSurface(*std::exchange(_icon, std::nullopt)).get());
    SDL_ShowWindow(_window.get());
    _isShown = true;
    _events.push_back(WindowSignal::Exposed);
    return true;
}

void SdlWindow::Translate(const SDL_Event& event) {
    const auto touch = [&](Phase phase) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's echo of the mouse
        Track(phase, {finger.touchId, finger.fingerId}, FromFraction({finger.x, finger.y}));
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return touch(Phase::Down);
        case SDL_FINGERMOTION: return touch(Phase::Move);
        case SDL_FINGERUP: return touch(Phase::Up);
        case SDL_QUIT: return _events.push_back(WindowSignal::Closed);
        case SDL_RENDER_TARGETS_RESET:
            _graphics.ForgetCanvas();
            return _events.push_back(WindowSignal::Exposed);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
                // Restored also comes when a maximized window shrinks back; SetMinimized ignores
                // it unless the window was minimized.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimized(false);
                case SDL_WINDOWEVENT_EXPOSED: return _events.push_back(WindowSignal::Exposed);
                default: return;
            }
        default: return TranslateMouse(event);
    }
}

void SdlWindow::TranslateMouse(const SDL_Event& event) {
    const auto point = [&](Phase phase, const auto& mouse) {
        if (mouse.which == SDL_TOUCH_MOUSEID) return;  // SDL's echo of a finger
        // The mouse is one more contact, under a touch id that Translate turns away, so it cannot
        // clash with a real finger. Moves with no button held are dropped by Track.
        Track(phase, {SDL_MOUSE_TOUCHID, 0}, FromMouse(mouse.x, mouse.y));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return point(Phase::Move, event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return point(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button);
        case SDL_MOUSEWHEEL: {
            const SDL_MouseWheelEvent& wheel = event.wheel;
            // A flipped wheel reports its sign reversed, which is undone here. A purely sideways
            // scroll gives 0 and makes no event.
            const float notches =
                wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
            if (notches != 0) _events.push_back(WheelInput{FromMouse(wheel.mouseX, wheel.mouseY), notches});
            return;
        }
        default: return;
    }
}

void SdlWindow::Track(Phase phase, Contact contact, glm::vec2 position) {
    // Only a free contact can land, and only a held one can move or lift.
    if (_minimized || _fingers.contains(contact) == (phase == Phase::Down)) return;
    // The number is chosen before the new finger is in the map, so it is not compared with itself.
    if (phase == Phase::Down) _fingers.emplace(contact, Finger{LowestFreeNumber()});
    Finger& finger = _fingers.at(contact);
    finger.position = position;
    _events.push_back(FingerInput{phase, finger.number, position});
    // Erased only after its event is made, since `finger` refers into the map. Its number is then
    // free again.
    if (phase == Phase::Up) _fingers.erase(contact);
}

// With 0 and 2 held, the next finger is 1. Held fingers keep their numbers when others lift.
int SdlWindow::LowestFreeNumber() const {
    int number = 0;
    while (std::ranges::any_of(_fingers, [&](const auto& held) { return held.second.number == number; }))
        ++number;
    return number;
}

void SdlWindow::SetMinimized(bool minimized) {
    if (std::exchange(_minimized, minimized) == minimized) return;
    // Held fingers are lifted where they last were, ahead of the Minimized event, so none stays
    // down. Their real lifts find no contact in Track later and are dropped, as are their moves
    // until they land anew.
    for (const auto& [contact, finger] : std::exchange(_fingers, {})) {
        _events.push_back(FingerInput{Phase::Up, finger.number, finger.position});
    }
    _events.push_back(minimized ? WindowSignal::Minimized : WindowSignal::Restored);
}

glm::vec2 SdlWindow::FromMouse(int x, int y) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // SDL gives the mouse in window units, which may be coarser than pixels. In a window of 800 by
    // 600 units with 1600 by 1200 pixels the density is 2, and the mouse at (100, 50) becomes
    // (200, 1100). The lower bound of 1 avoids dividing by zero.
    const glm::vec2 density = CurrentScreen().size / glm::vec2(glm::max(size, 1));
    return glm::vec2(x, size.y - y) * density;
}

glm::vec2 SdlWindow::FromFraction(glm::vec2 fraction) const {
    // SDL's fractions run down from the top, so a touch a quarter of the way down lies at 0.75
    // here.
    return CurrentScreen().Bounds().At({fraction.x, 1 - fraction.y});
}

}  // namespace Quillmere
