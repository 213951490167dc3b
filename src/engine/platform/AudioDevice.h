#pragma once

#include <span>
#include <string>

namespace Quillmere {

enum class VoiceID : int { None = 0 };

// Plays baked sound files, any number at once. Without a sound card it plays nothing and never fails.
// A voice is one or more files of equal length that play in step, each at a volume of its own.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // `files` are paths in the assets folder, with one volume each. None when they cannot be played.
    virtual VoiceID Play(std::span<const std::string> files, std::span<const float> volumes, bool loop) = 0;
    virtual void SetVolumes(VoiceID voice, std::span<const float> volumes) = 0;
    virtual void SetPaused(VoiceID voice, bool paused) = 0;
    virtual void Stop(VoiceID voice) = 0;
    // True until the voice has ended or been stopped.
    virtual bool IsPlaying(VoiceID voice) const = 0;

    // Holds every voice where it is and lets go of the card, since even silence costs processor time.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace Quillmere
