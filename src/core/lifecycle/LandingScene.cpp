/*
 * Waits for the save to be restored, plays the opening cutscene if it is due, and moves on to the
 * garden once no cutscene is playing. Init must come before Start, which already uses the services
 * it stores.
 */
#include "core/lifecycle/LandingScene.h"

#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

void LandingScene::Init(GameCore& gameCore, SceneLoader& sceneLoader, MilestoneManager& milestoneManager,
                        CutsceneManager& cutsceneManager) {
    _gameCore = &gameCore;
    _sceneLoader = &sceneLoader;
    _milestoneManager = &milestoneManager;
    _cutsceneManager = &cutsceneManager;
}

void LandingScene::Start() {
    _gameCore->AddLoadListener(Bind(&LandingScene::HandleGameLoaded));
}

void LandingScene::HandleGameLoaded() {
    const CutsceneData& opening = _milestoneManager->InitialCutsceneData();
    const bool isDue = _milestoneManager->ShouldShowInitialCutscene() &&
                       _cutsceneManager->CutscenesEnabled() && !opening.CutsceneID.empty();
    // Cleared after it is read and before the cutscene starts, whether or not one plays. When the
    // scene is loaded anew after the opening, it comes through here again and must not find the
    // opening due a second time.
    _milestoneManager->SetShouldShowInitialCutscene(false);

    // Started before the routine, so that the routine's first check can find it playing.
    if (isDue) _cutsceneManager->PlayCutscene(opening);
    StartRoutine(OpenGameScene());
}

// A full-screen opening unloads this scene and, at its end, loads it anew; the new one then goes on from
// here.
Routine LandingScene::OpenGameScene() {
    while (_cutsceneManager->IsCutscenePlaying()) co_await NextFrame();
    _sceneLoader->NavigateToSceneAsync(GARDEN_SCENE_NAME);
}

}  // namespace Quillmere
