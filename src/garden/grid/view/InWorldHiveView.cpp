/*
 * Tells a quick tap on the hive from a drag of the camera, and changes scene on a tap. Pointer
 * down hands the gesture to the camera and starts a timer; a drag in between sets a flag; pointer
 * up treats the gesture as a tap if the flag is clear and the timer still runs. Init must come
 * before all of this, as the handlers use its pointers unchecked.
 */
#include "garden/grid/view/InWorldHiveView.h"

#include "core/lifecycle/GameCore.h"
#include "hive/bundles/HiveManager.h"
#include "shell/assets/AssetLoader.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/CameraInputHandler.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void InWorldHiveView::Init(SceneLoader& sceneLoader, AssetLoader& assetLoader, HiveManager& hiveManager,
                           GameCore& gameCore) {
    _sceneLoader = &sceneLoader;
    _assetLoader = &assetLoader;
    _hiveManager = &hiveManager;
    _gameCore = &gameCore;
}

void InWorldHiveView::ReadFields(Fields& fields) {
    fields.Require("picture", _spriteRenderer);
    fields.Read("frontDoor", _hiveFrontDoorLocalPosition);
}

void InWorldHiveView::Start() {
    _gameCore->AddLoadListener(Bind([this] {
        // The level is read when the listener runs, not in Start, so the picture matches the level
        // at that moment.
        _assetLoader->LoadHiveSpriteAsync(_hiveManager->HiveLevel(), Bind([this](const Sprite* sprite) {
                                              _spriteRenderer->SetSprite(sprite);
                                          }));
    }));
}

void InWorldHiveView::OnPointerDown(Pointer& pointer) {
    CameraController* camera = _gameCore->MainCameraController();
    if (!camera) return;
    camera->CameraInputHandler().GrabInProgressDrag(pointer);
    _isPressed = true;
    _hasBeenDragged = false;
    _tapTimer.Stop();
    _tapTimer = StartRoutine(TapTimer());
}

Routine InWorldHiveView::TapTimer() {
    co_await RealSeconds(TAP_MAX_DURATION);
}

void InWorldHiveView::OnPointerUp(Pointer& pointer) {
    CameraController* camera = _gameCore->MainCameraController();
    // A release whose press was not recorded here does nothing.
    if (!camera || !std::exchange(_isPressed, false)) return;
    camera->CameraInputHandler().DragEnded(pointer);
    // This test must come before the Stop below, which would end the timer and lose the tap.
    if (!_hasBeenDragged && _tapTimer.IsRunning()) HandleTap();
    _hasBeenDragged = false;
    _tapTimer.Stop();
}

void InWorldHiveView::HandleTap() {
    if (_sceneLoader->IsSceneLoaded("GardenScene")) {
        // A tap on a locked hive in the garden is dropped here.
        if (_hiveManager->IsHiveUnlocked()) _sceneLoader->NavigateToSceneAsync("HiveScene");
        return;
    }
    _sceneLoader->NavigateToSceneAsync("GardenScene");
}

}  // namespace Quillmere
