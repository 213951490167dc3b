/*
 * Starts a full-screen place: waits for the core, has the loader take note of the scene, then
 * hands over its HUD list and, where the scene file gives them, its camera bounds.
 */
#include "shell/scenes/PlaceholderGameSceneAssistant.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "shell/camera/CameraController.h"
#include "shell/scenes/HudManager.h"

namespace Quillmere {

void PlaceholderGameSceneAssistant::ReadFields(Fields& fields) {
    fields.Read("cameraBounds", _cameraBounds);
}

Routine PlaceholderGameSceneAssistant::StartSequence() {
    while (!_gameCore->IsGameCoreReady()) co_await NextFrame();
    // Changes nothing for a scene that the loader opened itself, as that one is already in its
    // books.
    GetSceneLoader().EnsureSceneIsMarkedAsAlreadyLoaded(SceneName());
    _hudManager->SetHudElements(GetSceneInfo().RequiredHudElements);
    if (_cameraBounds) _gameCore->MainCameraController()->SetCameraBounds(*_cameraBounds);
}

}  // namespace Quillmere
