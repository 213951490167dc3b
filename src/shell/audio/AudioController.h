#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/lifecycle/IRestartable.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Owner.h"
#include "shell/audio/AudioControllerSaveData.h"

namespace Quillmere {
class CutsceneManager;
class Random;
class SceneLoader;
}  // namespace Quillmere

namespace Quillmere::inline Audio {

enum class AudioBus { Music, Ambience, SFX };

// The game's door to the mixer: keeps the player's volumes, chooses music and ambience for each game scene
// and cutscene, and plays effects. Whatever the mixer refuses is a warning, never an error.
class AudioController final : public IRestartable {
public:
    // One effect that is about to be played.
    class [[nodiscard]] AudioEventBuilder {
    public:
        AudioEventBuilder& SetVolume(float volume);
        void FireAndForget();
        // The ID by which to pause, resume or stop it; none when there is no such event.
        std::optional<std::string> FireAndRetain();

    private:
        friend class AudioController;

        AudioEventBuilder(AudioController& controller, AudioInstanceID instance)
            : _controller(controller), _instance(instance) {}

        AudioController& _controller;
        AudioInstanceID _instance;
    };

    AudioController(AudioMixer& mixer, SceneLoader& sceneLoader, CutsceneManager& cutsceneManager,
                    Random& random, Log& log)
        : _mixer(mixer),
          _sceneLoader(sceneLoader),
          _cutsceneManager(cutsceneManager),
          _random(random),
          _log(log) {}

    void Setup(const AudioControllerSaveData& saveData);
    AudioControllerSaveData GetSaveData() const { return _volumes; }
    void Restart() override;

    // As last given, which may lie outside the 0 to 1 that the bus gets.
    float MusicVolume() const { return _volumes.MusicVolume; }
    float AmbientVolume() const { return _volumes.AmbientVolume; }
    float SFXVolume() const { return _volumes.SFXVolume; }
    void SetBusVolume(AudioBus audioBus, float volume);

    void FireAndForget(std::string_view eventPath) { NewAudioEventBuilder(eventPath).FireAndForget(); }
    AudioEventBuilder NewAudioEventBuilder(std::string_view eventPath) { return {*this, Create(eventPath)}; }
    void StopEvent(const std::string& eventGUID);
    void PauseEvent(const std::string& eventGUID) { _mixer.SetPaused(Retained(eventGUID), true); }
    void ResumeEvent(const std::string& eventGUID) { _mixer.SetPaused(Retained(eventGUID), false); }

private:
    // An empty track, or a parameter of 0, leaves things as they are.
    struct SceneAudioData {
        std::string_view MusicTrack;
        std::string_view AmbienceTrack;
        float BlendParameter = 0;
    };

    static SceneAudioData AudioFor(std::string_view sceneOrCutscene, std::string_view fallbackMusic);
    void OnSceneChangeStart(const std::string& oldSceneName, const std::string& newSceneName);
    void Apply(const SceneAudioData& audio);
    void PlayTrack(AudioInstanceID& slot, std::string_view folder, std::string_view track);
    AudioInstanceID Create(std::string_view eventPath);
    AudioInstanceID Retained(const std::string& eventGUID) const;
    void Dismiss(AudioInstanceID instance);

    AudioMixer& _mixer;
    SceneLoader& _sceneLoader;
    CutsceneManager& _cutsceneManager;
    Random& _random;
    Log& _log;

    AudioControllerSaveData _volumes;
    std::map<std::string, AudioInstanceID> _activeEvents;
    AudioInstanceID _musicEvent = AudioInstanceID::None;
    AudioInstanceID _ambienceEvent = AudioInstanceID::None;
    std::string_view _musicTrack;
    std::string _currentSceneName;
    Lifetime _listening;
};

}  // namespace Quillmere::inline Audio
