/*
 * Keeps the loaded HUD scenes in step with the list last given to SetHudElements, and takes them
 * off the screen while the hide count is above zero. Loads finish later, so their callback checks
 * the list again. During a hide the list can still change, and each scene the loader adds goes
 * through TurnAway, which removes it unless it is exempt.
 */
#include "shell/scenes/HudManager.h"

#include "shell/scenes/SceneLoader.h"

namespace Quillmere {
namespace {

constexpr std::string_view LETTERBOX_SCENE_NAME = "LetterboxingViewHUD";
constexpr std::string_view ERROR_SCENE_NAME = "ErrorModalDialog";

bool Holds(const std::vector<std::string>& sceneNames, const std::string& sceneName) {
    return std::ranges::find(sceneNames, sceneName) != sceneNames.end();
}

}  // namespace

void HudManager::SetHudElements(const std::vector<std::string>& targetHudElements) {
    // Going from {A, B} to {B, C} unloads A, leaves B alone and loads C. If A is still loading it
    // is passed over here, and removed once it has arrived because the list no longer has it.
    const std::vector<std::string> before = std::exchange(_currentHudElements, targetHudElements);
    for (const std::string& scene : before) {
        if (!Holds(targetHudElements, scene) && _sceneLoader.IsSceneLoaded(scene)) UnloadHudElement(scene);
    }
    if (IsHidden()) return;
    for (const std::string& scene : targetHudElements) {
        if (!Holds(before, scene)) LoadHudElement(scene);
    }
}

void HudManager::HideHudElements(bool showLetterboxingTransition) {
    if (_hideHudReferences++ != 0) return;
    _turningAway = _sceneLoader.OnSceneAdded.Subscribe(this, &HudManager::TurnAway);
    // The loop runs over a copy because unloading raises OnSceneRemoved inside the call, and a
    // listener could replace the list through SetHudElements.
    for (const std::string& scene : std::vector(_currentHudElements)) {
        if (showLetterboxingTransition && scene == LETTERBOX_SCENE_NAME) continue;
        // One that is still loading is turned away when it arrives.
        if (_sceneLoader.IsSceneLoaded(scene)) UnloadHudElement(scene);
    }
}

void HudManager::ShowHiddenHudElements() {
    if (_hideHudReferences-- != 1) return;
    // The subscription must end before the loads begin, or TurnAway would remove the scenes as
    // they arrive.
    _turningAway.Reset();
    for (const std::string& scene : _currentHudElements) {
        if (!_sceneLoader.IsSceneLoaded(scene)) LoadHudElement(scene);
    }
}

Guard HudManager::HideScoped(bool showLetterboxingTransition) {
    HideHudElements(showLetterboxingTransition);
    return {_sceneLoader.CurrentRun(), _log, [this] { ShowHiddenHudElements(); }};
}

Guard HudManager::Spare(std::string sceneName) {
    _spared.push_back(sceneName);
    return {_sceneLoader.CurrentRun(), _log, [this, sceneName] {
                // Two guards for one name enter it twice and each takes out one, so the name stays
                // spared until both are gone. The test matters after Restart has emptied the list,
                // as erase must not get the end iterator.
                if (Holds(_spared, sceneName)) _spared.erase(std::ranges::find(_spared, sceneName));
            }};
}

void HudManager::UnloadHudElement(const std::string& sceneName) {
    _sceneLoader.RemoveSceneAsync(sceneName, [this, sceneName](bool success) {
        if (!success) _log.Warning("hud scene {} failed to unload!", sceneName);
    });
}

void HudManager::Restart() {
    _currentHudElements.clear();
    _spared.clear();
    _hideHudReferences = 0;
    _turningAway.Reset();
}

void HudManager::LoadHudElement(const std::string& sceneName) {
    _sceneLoader.AddSceneAsync(sceneName, [this, sceneName](bool success) {
        if (!success) return _log.Warning("hud scene {} failed to load!", sceneName);
        // The game scene may have changed meanwhile, and a scene cannot be removed while it loads.
        if (!Holds(_currentHudElements, sceneName) && _sceneLoader.IsSceneLoaded(sceneName))
            UnloadHudElement(sceneName);
    });
}

// Without the error dialog saving would stay off unseen, and without its scene a cutscene would never end.
void HudManager::TurnAway(const std::string& sceneName) {
    if (sceneName == ERROR_SCENE_NAME || sceneName == CUTSCENE_SCENE_NAME || Holds(_spared, sceneName))
        return;
    // By the time OnSceneAdded is raised the scene is in the loader's pile and no longer marked as
    // loading, so this removal is not refused.
    UnloadHudElement(sceneName);
}

}  // namespace Quillmere
