#include "engine/platform/desktop/OffscreenGraphics.h"

#include <SDL.h>

namespace Quillmere {

Graphics& OffscreenGraphics::Device() {
    if (!_device) {
        // Nobody reads this window's events, so SDL must not turn Ctrl+C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        _window = OpenHiddenWindow("offscreen", "", _size);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
        _device.emplace(*_window, false);
    }
    return *_device;
}

}  // namespace Quillmere
