/*
 * Plays events as instances, each with its own voice, fade and gain per layer. Create makes an
 * instance, Start gives it a voice, and Tick moves its fade and gains and hands the resulting
 * volumes to the device. Changes to volumes and parameters, as well as Stop, are only recorded, so
 * they are heard from the next Tick on. Instances point into the bank, which is therefore loaded
 * once and its events never replaced.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Folder.h"

namespace Quillmere {
namespace {

constexpr std::string_view BANK_FILE = "Audio/Events.json";
constexpr float FOREVER = std::numeric_limits<float>::infinity();

// Unlike std::clamp, this turns a NaN into silence.
float ClampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

// Moves a gain for `seconds`, at the pace that goes from 0 to 1 in `duration`.
float Approach(float gain, float target, float seconds, float duration) {
    // Without a duration the change is immediate, which also avoids dividing by zero.
    if (duration <= 0) return target;
    const float step = seconds / duration;
    // Lands exactly on the target rather than overshooting. From 0.2 towards 1, half a second at a
    // duration of 2 gives 0.45; an infinite step arrives at once.
    return std::clamp(target, gain - step, gain + step);
}

}  // namespace

AudioMixer::AudioMixer(AudioDevice& device, const Folder& assets, Log& log)
    : _device(device), _assets(assets), _log(log) {}

AudioMixer::~AudioMixer() {
    for (const auto& [id, instance] : _instances) _device.Stop(instance.voice);
}

void AudioMixer::Tick(float seconds) {
    for (auto& [id, instance] : _instances) Advance(instance, seconds);
    // Runs after the fades have advanced. An instance that was not released stays when its sound
    // ends and can be started again.
    std::erase_if(_instances, [this](const auto& entry) {
        return entry.second.released && !_device.IsPlaying(entry.second.voice);
    });
}

AudioMixer::Problem AudioMixer::SetBusVolume(std::string_view busPath, float volume) {
    const auto bus = Bank().BusVolumes.find(busPath);
    if (bus == Bank().BusVolumes.end()) return fmt::format("{} has no such bus", BANK_FILE);
    bus->second = ClampVolume(volume);
    return std::nullopt;
}

AudioMixer::Problem AudioMixer::SetParameter(std::string_view name, float value) {
    const auto parameter = Bank().Parameters.find(name);
    if (parameter == Bank().Parameters.end()) return fmt::format("{} has no such parameter", BANK_FILE);
    parameter->second.Value = value;
    return std::nullopt;
}

AudioMixer::Creation AudioMixer::Create(std::string_view eventPath) {
    const auto event = Bank().Events.find(eventPath);
    if (event == Bank().Events.end()) return {.problem = fmt::format("{} has no such event", BANK_FILE)};
    // Counting up first makes the first ID 1, as 0 is None.
    const AudioInstanceID id{++_lastInstance};
    _instances[id].event = &event->second;
    return {.instance = id};
}

void AudioMixer::Start(AudioInstanceID id) {
    Instance* instance = Find(id);
    if (!instance) return;
    const AudioEvent& event = *instance->event;

    instance->stopping = false;
    instance->fade = event.FadeIn > 0 ? 0 : 1;
    // Layers without a parameter keep this 1, since Glide passes over them.
    instance->layerGains.assign(event.Layers.size(), 1);
    // Puts the gains where the parameters stand now, so the sound does not begin with a glide.
    // VolumesOf below needs the result.
    Glide(*instance, FOREVER);

    std::vector<std::string> files;
    for (const AudioLayer& layer : event.Layers) files.push_back(layer.File);
    // The old voice must stop before its ID is overwritten, or nothing could stop it any more.
    _device.Stop(instance->voice);
    instance->voice = _device.Play(files, VolumesOf(*instance), event.Loop);
    // The pause outlives a restart, so an instance paused beforehand starts out paused.
    _device.SetPaused(instance->voice, instance->paused);
    // Comes last because a listener may call back into the mixer; `instance` is not used
    // afterwards.
    OnStarted.Raise(event.Path);
}

void AudioMixer::SetVolume(AudioInstanceID id, float volume) {
    if (Instance* instance = Find(id)) instance->volume = ClampVolume(volume);
}

void AudioMixer::SetPaused(AudioInstanceID id, bool paused) {
    if (Instance* instance = Find(id)) {
        instance->paused = paused;
        _device.SetPaused(instance->voice, instance->paused);
    }
}

void AudioMixer::Stop(AudioInstanceID id) {
    if (Instance* instance = Find(id)) instance->stopping = true;
}

void AudioMixer::Release(AudioInstanceID id) {
    if (Instance* instance = Find(id)) instance->released = true;
}

AudioBank& AudioMixer::Bank() {
    if (_bank) return *_bank;
    // An empty bank is in place before reading, so a missing or malformed file is not tried again
    // at each call. A missing file is not logged.
    _bank.emplace();
    try {
        if (const auto text = _assets.Read(BANK_FILE)) *_bank = AudioBank::Parse(*text, BANK_FILE);
    } catch (const Error& error) {
        _log.Error("{}", error.what());
    }
    return *_bank;
}

AudioMixer::Instance* AudioMixer::Find(AudioInstanceID id) {
    const auto found = _instances.find(id);
    return found == _instances.end() ? nullptr : &found->second;
}

void AudioMixer::Advance(Instance& instance, float seconds) {
    if (!_device.IsPlaying(instance.voice)) return;
    // A fade-out goes on while paused, but a fade-in waits. Stopping at a fade of 0.5 with a
    // FadeOut of 2 seconds takes 1 second.
    if (instance.stopping) {
        instance.fade = Approach(instance.fade, 0, seconds, instance.event->FadeOut);
        if (instance.fade == 0) return _device.Stop(instance.voice);
    } else if (!instance.paused) {
        instance.fade = Approach(instance.fade, 1, seconds, instance.event->FadeIn);
    }
    Glide(instance, seconds);
    _device.SetVolumes(instance.voice, VolumesOf(instance));
}

// The gains glide, not the parameter, so a layer that belongs to a value in between is never heard.
void AudioMixer::Glide(Instance& instance, float seconds) {
    for (std::size_t index = 0; index < instance.layerGains.size(); ++index) {
        const AudioLayer& layer = instance.event->Layers[index];
        if (layer.Parameter.empty()) continue;
        const AudioParameter& parameter = Bank().Parameters.at(layer.Parameter);
        float& gain = instance.layerGains[index];
        // The curve may leave the range from 0 to 1, so its gain is clamped before it becomes the
        // target.
        gain = Approach(gain, ClampVolume(layer.GainAt(parameter.Value)), seconds, parameter.Glide);
    }
}

std::vector<float> AudioMixer::VolumesOf(const Instance& instance) {
    // A bus at 0.5, an instance at 0.8 and a full fade share 0.4; a layer with a gain of 0.5 and a
    // Volume of 1 then plays at 0.2.
    const float shared = Bank().BusVolumes.at(instance.event->Bus) * instance.volume * instance.fade;
    std::vector<float> volumes = instance.layerGains;
    for (std::size_t index = 0; index < volumes.size(); ++index) {
        volumes[index] *= shared * instance.event->Layers[index].Volume;
    }
    return volumes;
}

}  // namespace Quillmere
