#pragma once

#include <glm/glm.hpp>

#include <chrono>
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

enum class WindowSignal { Minimized, Restored, Closed };

using WindowEvent = std::variant<FingerInput, WheelInput, WindowSignal>;

// The game's window and what happens to it.
class Window {
public:
    virtual ~Window() = default;

    virtual Screen CurrentScreen() const = 0;
    // Everything that has happened since the last call. Sleeps up to `patience` while nothing has.
    virtual std::vector<WindowEvent> TakeEvents(std::chrono::milliseconds patience) = 0;
};

}  // namespace Quillmere
