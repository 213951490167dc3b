#pragma once

#include <glm/glm.hpp>

#include <chrono>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"

namespace Quillmere {

// The surface the game is shown on, in pixels with y up.
struct Screen {
    glm::vec2 size{1280, 720};
    Edges unsafe{};  // covered by notches and rounded corners

    Rect Bounds() const { return {{0, 0}, size}; }
    Rect SafeArea() const { return unsafe.Inset(Bounds()); }

    bool operator==(const Screen&) const = default;
};

// A finger, or the mouse standing in for one. Each takes the lowest number that is free when it lands.
struct FingerInput {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int finger = 0;
    glm::vec2 position{};
};

// The mouse wheel, which stands in for a pinch. Positive notches turn away from the player.
struct WheelInput {
    glm::vec2 position{};
    float notches = 0;
};

// Exposed: what the window showed has been lost, and the next frame must be drawn whatever it holds.
enum class WindowSignal { Minimized, Restored, Closed, Exposed };

using WindowEvent = std::variant<FingerInput, WheelInput, WindowSignal>;

// The game's window and what happens to it.
class Window {
public:
    virtual ~Window() = default;

    virtual Screen CurrentScreen() const = 0;
    // Frames a second that the display shows; none where it does not say.
    virtual std::optional<int> RefreshRate() const { return std::nullopt; }
    // Whether showing a frame waits for the display's next one, so that the display sets the pace.
    virtual bool HoldsToRefresh() const { return false; }
    // Everything that has happened since the last call. Sleeps up to `patience` while nothing has.
    virtual std::vector<WindowEvent> TakeEvents(std::chrono::milliseconds patience) = 0;
};

}  // namespace Quillmere
