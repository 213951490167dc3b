/*
 * Tells the HUD that the player is inside a building for as long as the scene exists; once the
 * game core is ready, a load listener marks the scene as loaded and applies its HUD elements.
 */
#include "shell/scenes/WorshopSceneAssistant.h"

#include "core/lifecycle/GameCore.h"
#include "shell/scenes/HudManager.h"

namespace Quillmere {

void WorshopSceneAssistant::OnCreate() {
    _hudManager->SetInsideBuilding(true);
}

void WorshopSceneAssistant::OnDestroy() {
    _hudManager->SetInsideBuilding(false);
}

Routine WorshopSceneAssistant::StartSequence() {
    while (!_gameCore->IsGameCoreReady()) co_await NextFrame();
    _gameCore->AddLoadListener(Bind(&WorshopSceneAssistant::HandleGameLoaded));
}

void WorshopSceneAssistant::HandleGameLoaded() {
    GetSceneLoader().EnsureSceneIsMarkedAsAlreadyLoaded(SceneName());
    _hudManager->SetHudElements(GetSceneInfo().RequiredHudElements);
}

}  // namespace Quillmere
