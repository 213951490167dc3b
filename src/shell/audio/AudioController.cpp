/*
 * Plays music, ambience and effects as event instances of the mixer. AudioFor maps a scene or
 * cutscene name to its tracks, Apply starts those that are not empty, and PlayTrack swaps the old
 * instance for the new one. Setup makes the subscriptions through which scene and cutscene changes
 * reach this code. Effects go through the builder and are either released at once or kept under a
 * generated ID until StopEvent or Restart.
 */
#include "shell/audio/AudioController.h"

#include "core/data/GUIDGenerator.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere::inline Audio {
namespace {

constexpr std::string_view DEFAULT_MUSIC = "DefaultMusic";
constexpr std::string_view CUTSCENE_MUSIC = "CutsceneMusic";
constexpr std::string_view BLEND_PARAMETER = "SceneMusic";
constexpr int LEVEL_CUTSCENES = 20;

// Numbers have three digits: level 7 is "CUTSCENE_LEVEL_007". "CUTSCENE_LEVEL_7" and
// "CUTSCENE_LEVEL_021" do not match.
bool IsLevelCutscene(std::string_view id) {
    for (int level = 1; level <= LEVEL_CUTSCENES; ++level) {
        if (id == fmt::format("CUTSCENE_LEVEL_{:03}", level)) return true;
    }
    return false;
}

}  // namespace

AudioController::AudioEventBuilder& AudioController::AudioEventBuilder::SetVolume(float volume) {
    _controller._mixer.SetVolume(_instance, volume);
    return *this;
}

// No handle is kept after the release, so such an effect cannot be paused or stopped by ID.
void AudioController::AudioEventBuilder::FireAndForget() {
    _controller._mixer.Start(_instance);
    _controller._mixer.Release(_instance);
}

// Validity is checked before an ID is made, so an event that could not be created leaves no entry
// behind. The instance is not released here; Dismiss does that later.
std::optional<std::string> AudioController::AudioEventBuilder::FireAndRetain() {
    if (!_controller._mixer.IsValid(_instance)) return std::nullopt;
    _controller._mixer.Start(_instance);
    std::string id = GUIDGenerator::NewGUID(_controller._random);
    _controller._activeEvents[id] = _instance;
    return id;
}

void AudioController::Setup(const AudioControllerSaveData& saveData) {
    // Copied before the buses are set, because SetBusVolume stores a value only when the mixer
    // takes it. A refused volume is thus still kept for the next save.
    _volumes = saveData;
    SetBusVolume(AudioBus::Music, saveData.MusicVolume);
    SetBusVolume(AudioBus::Ambience, saveData.AmbientVolume);
    SetBusVolume(AudioBus::SFX, saveData.SFXVolume);

    _listening.Renew();
    _listening.Listen(_sceneLoader.OnSceneChangeStart,
                      std::bind_front(&AudioController::OnSceneChangeStart, this));
    // Relies on the current cutscene's ID being set before OnCutsceneStart is raised.
    _listening.Listen(_cutsceneManager.OnCutsceneStart,
                      [this] { Apply(AudioFor(*_cutsceneManager.CurrentCutsceneID(), CUTSCENE_MUSIC)); });
    // _currentSceneName still names the last real scene, as the cutscene scene is never stored
    // there, so that scene's sound returns.
    _listening.Listen(_cutsceneManager.OnCutsceneEnd,
                      [this] { Apply(AudioFor(_currentSceneName, DEFAULT_MUSIC)); });

    _currentSceneName = GARDEN_SCENE_NAME;
    Apply(AudioFor(_currentSceneName, DEFAULT_MUSIC));
}

void AudioController::Restart() {
    _listening.Renew();
    for (const auto& [id, instance] : std::exchange(_activeEvents, {})) Dismiss(instance);
    Dismiss(_musicEvent);
    Dismiss(_ambienceEvent);
}

void AudioController::SetBusVolume(AudioBus audioBus, float volume) {
    // Indexed by the enum's value, so the rows must keep the order of AudioBus. The second half of
    // each pair refers into _volumes, which is why assigning to "stored" changes the saved volume.
    const std::pair<std::string_view, float&> buses[] = {{"bus:/Music", _volumes.MusicVolume},
                                                         {"bus:/Ambience", _volumes.AmbientVolume},
                                                         {"bus:/SFX", _volumes.SFXVolume}};
    const auto& [path, stored] = buses[static_cast<int>(audioBus)];
    if (const auto problem = _mixer.SetBusVolume(path, volume)) {
        return _log.Warning("Could not set the volume of {}: {}", path, *problem);
    }
    stored = volume;
}

// For an unknown ID the mixer is given None and nothing is erased.
void AudioController::StopEvent(const std::string& eventGUID) {
    Dismiss(Retained(eventGUID));
    _activeEvents.erase(eventGUID);
}

// Tries the table, then the level cutscenes, then the fallback. An unlisted cutscene thus still
// gets CutsceneMusic, while an unlisted scene gets DefaultMusic, both with DefaultAmbience.
// "LandingScene" is listed with empty values so that it changes nothing.
AudioController::SceneAudioData AudioController::AudioFor(std::string_view sceneOrCutscene,
                                                          std::string_view fallbackMusic) {
    constexpr SceneAudioData INDOORS{DEFAULT_MUSIC, "HiveWorkshopAmbience", 0.15f};
    // The empty ambience lets the scene's own go on under the cutscene.
    constexpr SceneAudioData STORY{CUTSCENE_MUSIC, ""};
    constexpr SceneAudioData HIVE_STORY{CUTSCENE_MUSIC, "HiveSceneAmbience"};
    constexpr std::pair<std::string_view, SceneAudioData> TABLE[] = {
        {"LandingScene", {}},
        {GARDEN_SCENE_NAME, {DEFAULT_MUSIC, "GardenSceneAmbience", 0.05f}},
        {HIVE_SCENE_NAME, {DEFAULT_MUSIC, "HiveSceneAmbience", 0.15f}},
        {"HiveWorkshop", INDOORS},
        {"GardenShopScene", INDOORS},
        {"JoineryScene", INDOORS},
        {"PotteryScene", INDOORS},
        {"ForgeScene", INDOORS},
        {"LoftScene", INDOORS},
        {"OverworldScene", {DEFAULT_MUSIC, "OverworldSceneAmbience", 0.25f}},
        {"ForestFriendLulu", INDOORS},
        {"ForestFriendLucas", INDOORS},
        {"ForestFriendJacintha", INDOORS},
        // The friends' homes as the scene registry names them.
        {"ForestFriendLuluScene", INDOORS},
        {"ForestFriendLucasScene", INDOORS},
        {"ForestFriendJacinthaScene", INDOORS},
        {"CUTSCENE_NEWGAME", STORY},
        {"CUTSCENE_BEE_CRAFTER_01_LEVEL_01", HIVE_STORY},
        {"CUTSCENE_HIVE_INTRO", HIVE_STORY},
    };
    for (const auto& [key, audio] : TABLE) {
        if (key == sceneOrCutscene) return audio;
    }
    return IsLevelCutscene(sceneOrCutscene) ? STORY : SceneAudioData{fallbackMusic, "DefaultAmbience"};
}

void AudioController::OnSceneChangeStart(const std::string& oldSceneName, const std::string& newSceneName) {
    // The cutscene's start handler chooses the sound, and the old scene name must stay for its end
    // handler.
    if (newSceneName == CUTSCENE_SCENE_NAME) return;
    // The landing scene has no music of its own, so the opening cutscene's lingers until the next scene.
    const bool isLingering = _musicTrack == CUTSCENE_MUSIC && !_cutsceneManager.IsCutscenePlaying();
    SceneAudioData audio = AudioFor(newSceneName, DEFAULT_MUSIC);
    // Between ordinary scenes the music plays on unbroken and only ambience and blend change:
    // garden to hive keeps DefaultMusic and moves the parameter from 0.05 to 0.15.
    if (oldSceneName != CUTSCENE_SCENE_NAME && !isLingering) audio.MusicTrack = {};
    Apply(audio);
    _currentSceneName = newSceneName;
}

void AudioController::Apply(const SceneAudioData& audio) {
    if (!audio.MusicTrack.empty()) {
        // Only a view is kept, which holds because the track names come from constants. A name
        // built at run time would dangle here.
        _musicTrack = audio.MusicTrack;
        PlayTrack(_musicEvent, "Music", audio.MusicTrack);
    }
    if (!audio.AmbienceTrack.empty()) PlayTrack(_ambienceEvent, "Ambience", audio.AmbienceTrack);
    if (audio.BlendParameter == 0) return;
    if (const auto problem = _mixer.SetParameter(BLEND_PARAMETER, audio.BlendParameter)) {
        _log.Warning("Could not set the audio parameter {}: {}", BLEND_PARAMETER, *problem);
    }
}

// The old instance is stopped first, since the slot holds the controller's handle to it and is
// then overwritten. The new one is released right after its start, but the slot keeps its handle
// for the next stop. Asking for the track that is already playing starts it anew.
void AudioController::PlayTrack(AudioInstanceID& slot, std::string_view folder, std::string_view track) {
    _mixer.Stop(slot);
    slot = Create(fmt::format("event:/{}/{}", folder, track));
    _mixer.Start(slot);
    _mixer.Release(slot);
}

// A refusal is logged, and the instance is returned all the same; FireAndRetain checks it with
// IsValid.
AudioInstanceID AudioController::Create(std::string_view eventPath) {
    const AudioMixer::Creation creation = _mixer.Create(eventPath);
    if (creation.problem) _log.Warning("Could not play {}: {}", eventPath, *creation.problem);
    return creation.instance;
}

AudioInstanceID AudioController::Retained(const std::string& eventGUID) const {
    const auto found = _activeEvents.find(eventGUID);
    return found == _activeEvents.end() ? AudioInstanceID::None : found->second;
}

void AudioController::Dismiss(AudioInstanceID instance) {
    _mixer.Release(instance);
    _mixer.Stop(instance);
}

}  // namespace Quillmere::inline Audio
