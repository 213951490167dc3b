#pragma once

#include "core/wiring/Forward.h"
#include "engine/scene/Component.h"

namespace Quillmere {

// The game's foothold in the core scene. The services' routines run on it, and so end with a restart.
class GameCoreView final : public Component {
public:
    Event<> OnGamePause;
    Event<> OnGameResume;

    CameraController* MainCameraController() const { return _mainCameraController.Get(); }
    Node& GameLoadingCanvas() const { return *_gameLoadingCanvas; }
    // Should this frame draw nothing, the next follows at once.
    void HurryNextFrame() const;

private:
    void ReadFields(Fields& fields) override;
    void OnApplicationPause(bool paused) override { (paused ? OnGamePause : OnGameResume).Raise(); }

    Handle<CameraController> _mainCameraController;
    Handle<Node> _gameLoadingCanvas;
};

}  // namespace Quillmere
