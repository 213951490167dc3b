#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBank.h"
#include "engine/base/Event.h"
#include "engine/platform/AudioDevice.h"

namespace Quillmere {

class Folder;
class Log;

// One playing of an audio event. Using one that is gone, or None, does nothing.
enum class AudioInstanceID : int { None = 0 };

// Plays the events of Audio/Events.json and mixes them on its buses. Volumes are clamped to 0 to 1.
// The file is read on first use; a malformed one is logged as an error and leaves the game silent.
class AudioMixer {
public:
    // Why a request was refused; none when it was carried out.
    using Problem = std::optional<std::string>;

    struct Creation {
        AudioInstanceID instance = AudioInstanceID::None;
        Problem problem;
    };

    Event<std::string> OnStarted;  // the event's path

    AudioMixer(AudioDevice& device, const Folder& assets, Log& log);
    ~AudioMixer();

    void Tick(float seconds);
    // Holds every sound where it is while the application is in the background.
    void SetSuspended(bool suspended) { _device.SetSuspended(suspended); }

    [[nodiscard]] Problem SetBusVolume(std::string_view busPath, float volume);
    [[nodiscard]] Problem SetParameter(std::string_view name, float value);

    [[nodiscard]] Creation Create(std::string_view eventPath);
    bool IsValid(AudioInstanceID id) const { return _instances.contains(id); }
    // Plays from the beginning, also when the instance is playing already.
    void Start(AudioInstanceID id);
    void SetVolume(AudioInstanceID id, float volume);
    void SetPaused(AudioInstanceID id, bool paused);
    // Lets the instance fade out.
    void Stop(AudioInstanceID id);
    // Frees the instance once it is not playing. Until then it can still be controlled.
    void Release(AudioInstanceID id);

private:
    struct Instance {
        const AudioEvent* event = nullptr;
        VoiceID voice = VoiceID::None;
        std::vector<float> layerGains;  // on their way to what the layers' curves say
        float volume = 1;
        float fade = 0;
        bool paused = false;
        bool stopping = false;
        bool released = false;
    };

    AudioBank& Bank();
    Instance* Find(AudioInstanceID id);
    void Advance(Instance& instance, float seconds);
    void Glide(Instance& instance, float seconds);
    std::vector<float> VolumesOf(const Instance& instance);

    AudioDevice& _device;
    const Folder& _assets;
    Log& _log;
    std::optional<AudioBank> _bank;
    std::map<AudioInstanceID, Instance> _instances;
    int _lastInstance = 0;
};

}  // namespace Quillmere
