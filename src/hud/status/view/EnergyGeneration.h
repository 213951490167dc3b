#pragma once

#include "engine/ui/Text.h"

namespace Quillmere {

class EnergyManager;
class GameCore;
class Inventory;
class PlayerState;

// The countdown to the next point of energy, shown only while energy is below its cap.
class EnergyGeneration final : public Component {
public:
    void Init(Inventory& inventory, PlayerState& playerState, EnergyManager& energyManager,
              GameCore& gameCore) {
        _inventory = &inventory;
        _playerState = &playerState;
        _energyManager = &energyManager;
        _gameCore = &gameCore;
    }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Update(float seconds) override;
    void HandleGameLoaded();
    void RefreshShown();

    Inventory* _inventory = nullptr;
    PlayerState* _playerState = nullptr;
    EnergyManager* _energyManager = nullptr;
    GameCore* _gameCore = nullptr;
    Handle<Text> _timerText;
};

}  // namespace Quillmere
