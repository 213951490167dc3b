/*
 * Runs cutscene requests from a queue, one at a time. PlayNext opens the scene, OnSceneOpened
 * hands the script to its player, and completion or leaving the scene leads through OnSceneClosed
 * to Finish, which starts the next. The current ID marks the manager as busy for that whole path,
 * while _isOnStage covers only the part in which an ending is accepted.
 */
#include "story/cutscenes/CutsceneManager.h"

#include "shell/scenes/HudManager.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"
#include "shell/scenes/SceneCollection.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

// Drops the event listeners too, so they have to subscribe again afterwards. No end is raised for
// a cutscene that was playing, and the enabled setting is kept.
void CutsceneManager::Restart() {
    _run.Renew();
    _currentCutsceneID.reset();
    _isOnStage = false;
    _waiting.clear();
    OnCutsceneStart.Clear();
    OnCutsceneEnd.Clear();
}

void CutsceneManager::PlayCutscene(std::string cutsceneID, bool displayAsOverlay) {
    if (!_cutscenesEnabled) return _log.Info("Cutscenes Disabled, would have played {}", cutsceneID);
    // Even a request that can start at once goes through the queue, which keeps requests in order.
    _waiting.push_back({std::move(cutsceneID), displayAsOverlay});
    PlayNext();
}

void CutsceneManager::PlayCutscene(const CutsceneData& cutsceneData) {
    if (cutsceneData.CutsceneID.empty()) return;
    PlayCutscene(cutsceneData.CutsceneID, cutsceneData.DisplayCutsceneAsOverlay);
}

void CutsceneManager::OnCustsceneComplete(bool isDisplayedAsOverlay) {
    // The flag is cleared before the scene is closed, so the scene change that follows is not
    // taken by OnSceneChanged for a second ending.
    if (!std::exchange(_isOnStage, false)) return;
    const auto onClosed = _run.Bind([this](bool) { OnSceneClosed(); });
    isDisplayedAsOverlay ? _sceneLoader.RemoveSceneAsync(CUTSCENE_SCENE_NAME, onClosed)
                         : _sceneLoader.NavigateToPreviousSceneAsync(onClosed);
}

void CutsceneManager::PlayNext() {
    if (IsCutscenePlaying() || _waiting.empty()) return;
    // Moved out before the pop, which destroys the queue's own entry.
    const Request request = std::move(_waiting.front());
    _waiting.pop_front();

    const auto onOpened = _run.Bind([this](bool success) { OnSceneOpened(success); });
    request.displayAsOverlay ? _sceneLoader.AddSceneAsync(CUTSCENE_SCENE_NAME, onOpened)
                             : _sceneLoader.NavigateToSceneAsync(CUTSCENE_SCENE_NAME, onOpened);
    // A refusal may already have come back by now. GiveUp waits a frame, so it reads the ID only
    // after it is set here.
    _currentCutsceneID = request.cutsceneID;
    _isOverlay = request.displayAsOverlay;
    OnCutsceneStart.Raise();
}

void CutsceneManager::OnSceneOpened(bool success) {
    if (!success) {
        _routines.Start(_run, GiveUp());
        return;
    }
    _isOnStage = true;
    _sceneChanges = _sceneLoader.OnSceneChangeComplete.Subscribe(this, &CutsceneManager::OnSceneChanged);
    // The HUD is hidden only once the scene is open, which is why GiveUp can go straight to Finish
    // without showing it again.
    _hudManager.HideHudElements(false);
    if (CutscenePlayer* player = FindPlayer()) {
        player->PlayCutscene(*_currentCutsceneID, _isOverlay,
                             _run.Bind([this](bool isOverlay) { OnCustsceneComplete(isOverlay); }));
    }
}

CutscenePlayer* CutsceneManager::FindPlayer() const {
    const SceneInfo* scene = _sceneCollection.Find(CUTSCENE_SCENE_NAME);
    // The result is also null when the scene's assistant is not a CutscenePlayer.
    return scene ? dynamic_cast<CutscenePlayer*>(scene->SceneAssistant.Get()) : nullptr;
}

// Going elsewhere takes a full-scene cutscene's scene away before it can report completion.
void CutsceneManager::OnSceneChanged(const std::string& oldSceneName, const std::string& newSceneName) {
    const bool wasLeft = oldSceneName == CUTSCENE_SCENE_NAME && newSceneName != CUTSCENE_SCENE_NAME;
    if (wasLeft && std::exchange(_isOnStage, false)) OnSceneClosed();
}

void CutsceneManager::OnSceneClosed() {
    _hudManager.ShowHiddenHudElements();
    Finish();
}

// A refusal can come inside PlayCutscene, before the caller listens for the end.
Routine CutsceneManager::GiveUp() {
    co_await NextFrame();
    _log.Warning("The scene for {} could not be opened.", *_currentCutsceneID);
    Finish();
}

void CutsceneManager::Finish() {
    // Cleared before the event, so a listener that asks for another cutscene finds none playing.
    // The PlayNext below then returns, because that one has made the manager busy.
    _currentCutsceneID.reset();
    OnCutsceneEnd.Raise();
    PlayNext();
}

}  // namespace Quillmere
