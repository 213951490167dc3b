/*
 * Links the core scene to the engine: passes on the request for a quick next frame, and fills the
 * view's two handles from fields the scene must provide.
 */
#include "core/lifecycle/GameCoreView.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "shell/camera/CameraController.h"

namespace Quillmere {

void GameCoreView::HurryNextFrame() const {
    GetEngine().HurryNextFrame();
}

void GameCoreView::ReadFields(Fields& fields) {
    fields.Require("mainCameraController", _mainCameraController);
    fields.Require("gameLoadingCanvas", _gameLoadingCanvas);
}

}  // namespace Quillmere
