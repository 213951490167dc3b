#pragma once

#include <deque>

#include "engine/platform/Clock.h"
#include "engine/platform/Devices.h"
#include "engine/platform/desktop/Sdl.h"

struct _SDL_Haptic;

namespace Quillmere {

// Rumbles the first device that could when the game started.
class SdlVibrator final : public Vibrator {
public:
    explicit SdlVibrator(const Clock& clock);

    bool IsSupported() const override { return _device != nullptr; }
    void Play(std::vector<Pulse> pattern) override;
    void Stop() override;

    // To be called every frame: starts the next pulse when it is due.
    void Update();

private:
    const Clock& _clock;
    SdlPointer<_SDL_Haptic> _device;
    std::deque<Pulse> _waiting;
    std::chrono::nanoseconds _pulseEnd{};
};

}  // namespace Quillmere
