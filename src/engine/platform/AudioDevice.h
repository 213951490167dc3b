#pragma once

#include <string>

namespace Quillmere {

enum class VoiceID : int { None = 0 };

// Plays baked sound files, any number at once. Without a sound card it plays nothing and never fails.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // `file` is a path in the assets folder. None when it cannot be played.
    virtual VoiceID Play(const std::string& file, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceID voice, float volume) = 0;
    virtual void SetPaused(VoiceID voice, bool paused) = 0;
    virtual void Stop(VoiceID voice) = 0;
    // True until the voice has ended or been stopped.
    virtual bool IsPlaying(VoiceID voice) const = 0;
};

}  // namespace Quillmere
