#include "engine/FrameLoop.h"

#include "engine/input/PointerRouter.h"
#include "engine/platform/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

constexpr auto MINIMIZED_NAP = 1s;
constexpr auto PICTURE_NAP = 1ms;

}  // namespace

FrameLoop::FrameLoop(Engine& engine, Window& window)
    : _engine(engine),
      _window(window),
      _clock(engine.GetPlatform().clock),
      _lastFrame(_clock.Uptime()),
      _due(_lastFrame) {
    _engine.GetRenderer().ReadPicturesAside();
}

bool FrameLoop::Step() {
    if (_engine.IsPaused()) {
        TakeEvents(MINIMIZED_NAP);
    } else {
        std::exchange(_isHurried, false) ? TakeEvents(0ms) : WaitForNextFrame();
    }
    if (_engine.IsPaused()) return !_isClosed;

    const auto now = _clock.Uptime();
    _engine.SetScreen(_window.CurrentScreen());
    _engine.RunFrame(static_cast<float>(TotalSeconds(now - std::exchange(_lastFrame, now))));
    // A frame that lacks pictures is drawn again as they come, and shown once whole; the game waits for it,
    // as it would for one long frame, while the window goes on answering.
    const bool isHurried = _engine.TakeHurry();
    if (_engine.GetRenderer().DrawIfChanged([this] { TakeEvents(PICTURE_NAP); },
                                            std::exchange(_mustDraw, false))) {
        _engine.GetPlatform().graphics.Present();
        ++_framesDrawn;
    } else {
        // Nothing on the screen waits for the pace: a scene still to load, or work that asked for haste,
        // goes on at once.
        _isHurried = isHurried || _engine.Scenes().HasRequests();
    }
    return true;
}

int FrameLoop::FrameRate() const {
    const std::optional<int> refresh = _window.RefreshRate();
    // The display holds each frame back already; the game's wish would only make some wait a frame more.
    if (refresh && _window.HoldsToRefresh()) return *refresh;
    const int wanted = _engine.FrameRateCap().value_or(DEFAULT_FRAME_RATE);
    return std::max(1, std::min(wanted, refresh.value_or(wanted)));
}

// Frames fall due at even steps, so that one shown late, waiting for the display, is followed by a shorter
// wait; one that fell a whole step behind starts the steps anew. Until a first frame has been shown, a window
// that must be drawn, as once its renderer has started, ends the wait.
void FrameLoop::WaitForNextFrame() {
    _due = std::max(_due + std::chrono::nanoseconds(1s) / FrameRate(), _clock.Uptime());
    const auto remaining = [&] {
        return std::max(std::chrono::floor<TimeSpan>(_due - _clock.Uptime()), 0ms);
    };
    do {
        TakeEvents(remaining());
    } while (remaining() > 0ms && !_engine.IsPaused() && !(_mustDraw && _framesDrawn == 0));
}

void FrameLoop::TakeEvents(std::chrono::milliseconds patience) {
    for (const WindowEvent& event : _window.TakeEvents(patience)) {
        if (const auto* finger = std::get_if<FingerInput>(&event)) {
            _engine.Pointers().Push(*finger);
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            _engine.Pointers().Push(*wheel);
        } else if (const WindowSignal signal = std::get<WindowSignal>(event);
                   signal == WindowSignal::Exposed) {
            _mustDraw = true;
        } else {
            _isClosed |= signal == WindowSignal::Closed;
            _engine.SetPaused(_isClosed || signal == WindowSignal::Minimized);
            _mustDraw = true;
        }
    }
}

}  // namespace Quillmere
