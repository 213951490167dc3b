/*
 * Lets an entity's view take part in camera panning and report where it stands. A press passes
 * through CameraPanner to the camera's input handler, while GetContext answers from the node's own
 * position. Init has to run before the first press, because CameraPanner reads the stored
 * GameCore.
 */
#include "garden/grid/view/EntityView.h"

#include "core/lifecycle/GameCore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/CameraInputHandler.h"

namespace Quillmere {

void EntityView::Init(DataStore& dataStore, AssetLoader& assetLoader, GameCore& gameCore,
                      GardenManager& gardenManager) {
    _dataStore = &dataStore;
    _assetLoader = &assetLoader;
    _gameCore = &gameCore;
    _gardenManager = &gardenManager;
}

void EntityView::ReadFields(Fields& fields) {
    fields.Read("spriteRenderer", _spriteRenderer);
}

// Looked up on each call, so no camera is kept here. Null without a main camera controller, and
// then both pointer handlers do nothing.
CameraInputHandler* EntityView::CameraPanner() const {
    CameraController* camera = _gameCore->MainCameraController();
    return camera ? &camera->CameraInputHandler() : nullptr;
}

void EntityView::OnPointerDown(Pointer& pointer) {
    if (CameraInputHandler* panner = CameraPanner()) panner->GrabInProgressDrag(pointer);
}

void EntityView::OnPointerUp(Pointer& pointer) {
    // When the camera takes the drag over it follows the finger to its end itself.
    if (pointer.IsDragging()) return;
    // Reached only when the pointer is not dragging at release, so the camera is still told that
    // the press is over.
    if (CameraInputHandler* panner = CameraPanner()) panner->DragEnded(pointer);
}

ViewContext EntityView::GetContext() const {
    const glm::vec2 position = GetNode().Position();
    return {.Position = position, .FeedbackPosition = position, .IsWorldSpace = true};
}

}  // namespace Quillmere
