#pragma once

#include "shell/scenes/PlaceholderSceneAssistant.h"

namespace Quillmere {

class GameCore;
class HudManager;

// The assistant of a building's interior, where the camera stands still.
class WorshopSceneAssistant final : public PlaceholderSceneAssistant {
public:
    void Init(HudManager& hudManager, GameCore& gameCore) {
        _hudManager = &hudManager;
        _gameCore = &gameCore;
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine StartSequence() override;
    void HandleGameLoaded();

    HudManager* _hudManager = nullptr;
    GameCore* _gameCore = nullptr;
};

}  // namespace Quillmere
