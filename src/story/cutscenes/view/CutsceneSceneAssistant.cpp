/*
 * Runs one cutscene from request to report. PlayCutscene stores the callback and starts a routine
 * that, a frame later, picks the node, resets CustomCommands, subscribes to the dialogue's
 * completion and starts the dialogue. A completed dialogue and a missing node both end in
 * OnCutsceneComplete, which logs the outcome and then calls the stored callback.
 */
#include "story/cutscenes/view/CutsceneSceneAssistant.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "shell/device/AnalyticsManager.h"
#include "story/cutscenes/view/CustomCommands.h"

namespace Quillmere {

void CutsceneSceneAssistant::ReadFields(Fields& fields) {
    fields.Require("dialogueRunner", _dialogueRunner);
    fields.Require("customCommands", _customCommands);
}

Routine CutsceneSceneAssistant::StartSequence() {
    co_await PlaceholderSceneAssistant::StartSequence();
    while (!_gameCore->IsGameCoreReady()) co_await NextFrame();
    _gameCore->AddLoadListener(
        Bind([this] { GetSceneLoader().EnsureSceneIsMarkedAsAlreadyLoaded(SceneName()); }));
}

void CutsceneSceneAssistant::PlayCutscene(std::string cutsceneID, bool displayAsOverlay,
                                          OnCutsceneCompleteHandler onCutsceneCompleteCallback) {
    _analyticsManager->LogEvent("CutsceneStarted", {{"CutsceneID", cutsceneID}});
    _isDisplayedAsOverlay = displayAsOverlay;
    _onCutsceneCompleteCallback = std::move(onCutsceneCompleteCallback);
    // A second request within the same frame replaces the first, so only the newest node starts.
    _starting.Stop();
    _starting = StartRoutine(StartNode(std::move(cutsceneID)));
}

// The ID is taken by value because the routine suspends at once and outlives the call that started
// it.
Routine CutsceneSceneAssistant::StartNode(std::string cutsceneID) {
    co_await NextFrame();
    const std::string node = _dialogueRunner->NodeExists(cutsceneID) ? cutsceneID : CUTSCENE_NOT_FOUND_NODE;
    _customCommands->CleanUp();
    _customCommands->CutsceneName = cutsceneID;
    if (!_dialogueRunner->NodeExists(node)) {
        GetLog().Error("There is no dialogue node {}, nor {} to stand in for it.", cutsceneID, node);
        co_return OnCutsceneComplete();
    }
    // Listening first, since a script that never waits ends inside the start.
    _completion =
        _dialogueRunner->OnDialogueComplete.Subscribe(Bind(&CutsceneSceneAssistant::OnCutsceneComplete));
    _dialogueRunner->StartDialogue(node);
    _customCommands->DisplaySkipCutsceneButton();
}

void CutsceneSceneAssistant::OnCutsceneComplete() {
    const std::string& cutsceneID = _customCommands->CutsceneName;
    if (_customCommands->SkippedLastCutscene)
        _analyticsManager->LogEvent("CutsceneSkipped", {{"CutsceneID", cutsceneID}});
    _analyticsManager->LogEvent("CutsceneFinished", {{"CutsceneID", cutsceneID}});
    _completion = {};
    // The member is emptied before the call, so a callback that plays another cutscene can store
    // its successor without having it cleared afterwards.
    if (auto callback = std::exchange(_onCutsceneCompleteCallback, {})) callback(_isDisplayedAsOverlay);
}

}  // namespace Quillmere
