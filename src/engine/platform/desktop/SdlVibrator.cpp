#include "engine/platform/desktop/SdlVibrator.h"

#include <SDL.h>

#include <algorithm>

namespace Quillmere {
namespace {

// The haptic subsystem alone starts far faster than the joysticks' would.
SdlPointer<SDL_Haptic> OpenRumbleDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        if (SDL_HapticRumbleInit(device) == 0) {
            return {device, [](SDL_Haptic* open) {
                        SDL_HapticClose(open);
                        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
                    }};
        }
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

}  // namespace

SdlVibrator::SdlVibrator(const Clock& clock) : _clock(clock), _device(OpenRumbleDevice()) {}

void SdlVibrator::Play(std::vector<Pulse> pattern) {
    if (!_device) return;
    Stop();
    _waiting.assign(pattern.begin(), pattern.end());
    _pulseEnd = _clock.Uptime();
    Update();
}

void SdlVibrator::Stop() {
    _waiting.clear();
    if (_device) SDL_HapticRumbleStop(_device.get());
}

// A rumble motor has one pitch, so a pulse's frequency goes unused.
void SdlVibrator::Update() {
    while (!_waiting.empty() && _pulseEnd <= _clock.Uptime()) {
        const Pulse pulse = _waiting.front();
        _waiting.pop_front();
        const auto length = std::chrono::ceil<TimeSpan>(std::chrono::duration<float>(pulse.seconds));
        if (length <= TimeSpan::zero()) continue;  // to the device, no length means for ever
        _pulseEnd += length;
        SDL_HapticRumblePlay(_device.get(), std::clamp(pulse.amplitude, 0.0f, 1.0f),
                             static_cast<Uint32>(length.count()));
    }
}

}  // namespace Quillmere
