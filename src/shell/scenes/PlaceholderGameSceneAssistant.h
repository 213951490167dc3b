#pragma once

#include "shell/camera/WorldBounds.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"

namespace Quillmere {

class GameCore;
class HudManager;

// The assistant of a place that fills the screen. It asks for the place's HUD and gives the camera its
// bounds.
class PlaceholderGameSceneAssistant : public PlaceholderSceneAssistant {
public:
    void Init(HudManager& hudManager, GameCore& gameCore) {
        _hudManager = &hudManager;
        _gameCore = &gameCore;
    }

protected:
    GameCore& GetGameCore() const { return *_gameCore; }

    // Reads "cameraBounds".
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;

private:
    HudManager* _hudManager = nullptr;
    GameCore* _gameCore = nullptr;
    Handle<WorldBounds> _cameraBounds;
};

}  // namespace Quillmere
