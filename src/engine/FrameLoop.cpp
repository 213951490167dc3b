#include "engine/FrameLoop.h"

#include "engine/input/PointerRouter.h"
#include "engine/platform/Clock.h"
#include "engine/render/Renderer.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

constexpr auto MINIMIZED_NAP = 1s;
constexpr auto PICTURE_NAP = 1ms;
// For displays whose vertical sync holds nothing back.
constexpr int MAX_FRAME_RATE = 240;

}  // namespace

FrameLoop::FrameLoop(Engine& engine, Window& window)
    : _engine(engine), _window(window), _clock(engine.GetPlatform().clock), _lastFrame(_clock.Uptime()) {
    _engine.GetRenderer().ReadPicturesAside();
}

bool FrameLoop::Step() {
    _engine.IsPaused() ? TakeEvents(MINIMIZED_NAP) : WaitForNextFrame();
    if (_engine.IsPaused()) return !_isClosed;

    const auto now = _clock.Uptime();
    _engine.SetScreen(_window.CurrentScreen());
    _engine.RunFrame(static_cast<float>(TotalSeconds(now - std::exchange(_lastFrame, now))));
    // A frame that lacks pictures is drawn again as they come, and shown once whole; the game waits for it,
    // as it would for one long frame, while the window goes on answering.
    _engine.GetRenderer().DrawUntilWhole([this] { TakeEvents(PICTURE_NAP); });
    _engine.GetPlatform().graphics.Present();
    return true;
}

void FrameLoop::WaitForNextFrame() {
    const int rate = std::clamp(_engine.FrameRateCap().value_or(MAX_FRAME_RATE), 1, MAX_FRAME_RATE);
    const auto due = _lastFrame + std::chrono::nanoseconds(1s) / rate;
    const auto remaining = [&] { return std::max(std::chrono::floor<TimeSpan>(due - _clock.Uptime()), 0ms); };
    do {
        TakeEvents(remaining());
    } while (remaining() > 0ms && !_engine.IsPaused());
}

void FrameLoop::TakeEvents(std::chrono::milliseconds patience) {
    for (const WindowEvent& event : _window.TakeEvents(patience)) {
        if (const auto* finger = std::get_if<FingerInput>(&event)) {
            _engine.Pointers().Push(*finger);
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            _engine.Pointers().Push(*wheel);
        } else {
            const WindowSignal signal = std::get<WindowSignal>(event);
            _isClosed |= signal == WindowSignal::Closed;
            _engine.SetPaused(_isClosed || signal == WindowSignal::Minimized);
        }
    }
}

}  // namespace Quillmere
