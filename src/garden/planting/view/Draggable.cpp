/*
 * Passes each drag event on to a matching hook, adding the world position that the main camera
 * gives for the pointer's screen position.
 */
#include "garden/planting/view/Draggable.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Node.h"
#include "shell/camera/CameraController.h"

namespace Quillmere {

void Draggable::TakeOverInputEvent(Pointer& pointer) {
    GetLog().Info("draggable pick up!");
    // The pointer is handed over before the pick-up is raised by hand, because this node did not
    // get the begin event itself.
    pointer.HandDragTo(GetNode());
    OnBeginDrag(pointer);
}

void Draggable::OnBeginDrag(Pointer& pointer) {
    OnPickedUp(pointer.Position(), CalculateInputWorldPosition(pointer), pointer);
}

void Draggable::OnDrag(Pointer& pointer) {
    OnDragged(pointer.Position(), CalculateInputWorldPosition(pointer), pointer);
}

void Draggable::OnEndDrag(Pointer& pointer) {
    OnDropped(pointer.Position(), CalculateInputWorldPosition(pointer), pointer);
}

glm::vec2 Draggable::CalculateInputWorldPosition(const Pointer& pointer) const {
    const CameraController* camera = _gameCore->MainCameraController();
    // With no main camera, the screen position is passed on unchanged as the world position.
    return camera ? camera->ScreenToWorldPoint(pointer.Position()) : pointer.Position();
}

}  // namespace Quillmere
