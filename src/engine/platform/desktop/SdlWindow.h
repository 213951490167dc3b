#pragma once

#include <map>
#include <string>

#include "engine/platform/Window.h"
#include "engine/platform/desktop/SdlGraphics.h"

union SDL_Event;

namespace Quillmere {

// The game's window on a desktop. SIGINT and SIGTERM close it as its own button does.
//
// Its renderer starts aside, and the window is shown once that has started: its first events then say
// Exposed, and until then there are none.
class SdlWindow final : public Window {
public:
    // Throws when there is no display.
    SdlWindow(const std::string& title, bool vsync);

    Graphics& Device() { return _graphics; }
    // Shown once the window is.
    void SetIcon(Bitmap icon);

    Screen CurrentScreen() const override;
    std::optional<int> RefreshRate() const override;
    bool HoldsToRefresh() const override { return _graphics.WaitsForDisplay() && RefreshRate().has_value(); }
    std::vector<WindowEvent> TakeEvents(std::chrono::milliseconds patience) override;

private:
    // A touch device and a finger on it, as SDL numbers them.
    using Contact = std::pair<std::int64_t, std::int64_t>;
    struct Finger {
        int number = 0;
        glm::vec2 position{};
    };

    // Once the renderer has started, within `patience`.
    bool Show(std::chrono::milliseconds patience);
    void Translate(const SDL_Event& event);
    void TranslateMouse(const SDL_Event& event);
    void Track(FingerInput::Phase phase, Contact contact, glm::vec2 position);
    int LowestFreeNumber() const;
    void SetMinimized(bool minimized);
    glm::vec2 FromMouse(int x, int y) const;
    glm::vec2 FromFraction(glm::vec2 fraction) const;

    SdlPointer<SDL_Window> _window;
    SdlGraphics _graphics;
    std::map<Contact, Finger> _fingers;
    std::vector<WindowEvent> _events;
    bool _minimized = false;
    bool _isShown = false;
    std::optional<Bitmap> _icon;  // until shown
};

}  // namespace Quillmere
