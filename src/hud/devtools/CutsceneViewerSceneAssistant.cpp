/*
 * Fills a dropdown with the dialogue runner's node names once the game has loaded, and plays the
 * chosen node when the start button is pressed.
 */
#include "hud/devtools/CutsceneViewerSceneAssistant.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

void CutsceneViewerSceneAssistant::ReadFields(Fields& fields) {
    fields.Require("dropdown", _dropdown);
    fields.Require("dialogueRunner", _dialogueRunner);
    fields.Offer("handleStartButtonPressed", this, &CutsceneViewerSceneAssistant::handleStartButtonPressed);
}

Routine CutsceneViewerSceneAssistant::StartSequence() {
    co_await PlaceholderSceneAssistant::StartSequence();
    while (!_gameCore->IsLoaded()) co_await NextFrame();
    // Reached only after the base sequence has finished and the game reports itself loaded, which
    // is checked once a frame.
    _gameCore->AddLoadListener(Bind(&CutsceneViewerSceneAssistant::FillList));
}

void CutsceneViewerSceneAssistant::FillList() {
    GetSceneLoader().EnsureSceneIsMarkedAsAlreadyLoaded(SceneName());
    _dropdown->SetOptions(_dialogueRunner->NodeNames());
}

void CutsceneViewerSceneAssistant::handleStartButtonPressed() {
    const std::optional<int> selected = _dropdown->SelectedIndex();
    // With three options only 0 to 2 pass; no selection or an empty list makes the press do
    // nothing.
    if (!selected || *selected < 0 || *selected >= std::ssize(_dropdown->Options())) return;
    _cutsceneManager->PlayCutscene(_dropdown->Options()[*selected], false);
}

}  // namespace Quillmere
