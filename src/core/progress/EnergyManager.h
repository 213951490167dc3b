#pragma once

#include "core/lifecycle/IRestartable.h"
#include "core/progress/EnergyManagerSaveData.h"
#include "core/progress/EnergyTuning.h"
#include "core/time/Timer.h"

namespace Quillmere {

class Inventory;
class MilestoneManager;

// Regenerates energy up to its cap, also while the game is closed. The timer runs only below the cap.
class EnergyManager final : public IRestartable {
public:
    // Below this level, the first regeneration after time away pays the rapid amount.
    static constexpr int LEVEL_FOR_FASTER_ENERGY_REGENERATION = 10;

    EnergyManager(const EnergyTuning& energyTuning, Inventory& inventory,
                  Quillmere::Timer::Factory& timerFactory, MilestoneManager& milestoneManager,
                  GameCore& gameCore)
        : _energyTuning(energyTuning),
          _inventory(inventory),
          _timerFactory(timerFactory),
          _milestoneManager(milestoneManager),
          _gameCore(gameCore) {}

    void Setup(const EnergyManagerSaveData& saveData);
    EnergyManagerSaveData GetSaveData() const { return {SaveDataOf(_timer)}; }
    void Restart() override;

    // Null while energy is full.
    const Quillmere::Timer* Timer() const { return _timer.get(); }
    int MaxEnergy() const;
    bool PlayerHasMaxEnergy() const;

private:
    void SetTimer(std::shared_ptr<Quillmere::Timer> timer);
    void StartOrStopTimer();
    void OnTimerFinished(int timesCompleted);
    void ListenForInventoryChanges(const std::string& category, const std::string& itemID, int oldAmount,
                                   int newAmount);
    void OnGameResume();

    const EnergyTuning& _energyTuning;
    Inventory& _inventory;
    Quillmere::Timer::Factory& _timerFactory;
    MilestoneManager& _milestoneManager;
    GameCore& _gameCore;

    std::shared_ptr<Quillmere::Timer> _timer;
    bool _existingTimerActive = false;  // the timer ran while the player was away
    Subscription _timerFinished;
    Subscription _itemChanged;
    Subscription _gameResumed;
};

}  // namespace Quillmere
