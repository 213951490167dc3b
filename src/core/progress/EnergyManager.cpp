/*
 * Refills energy over time with a repeating timer that is started when energy drops below the
 * maximum and stopped when it is full. Changes to the energy in the inventory drive this through
 * ListenForInventoryChanges, and each elapse adds energy there in turn. _existingTimerActive marks
 * a timer that was restored from the save or was running at a resume; its next payout may use the
 * rapid amount.
 */
#include "core/progress/EnergyManager.h"

#include "core/items/CurrencyType.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"

namespace Quillmere {

void EnergyManager::Setup(const EnergyManagerSaveData& saveData) {
    const auto& saved = saveData.TimerData;
    // A saved timer that does not repeat or has no positive duration is ignored, and a fresh one
    // is started if energy is missing.
    _existingTimerActive = saved && saved->IsRepeating && saved->Duration > 0;
    if (_existingTimerActive) {
        SetTimer(_timerFactory.Create(*saved));
    } else {
        StartOrStopTimer();
    }
    _itemChanged = _inventory.OnItemChanged.Subscribe(this, &EnergyManager::ListenForInventoryChanges);
    // GameCore clears OnGameResume on a restart, so each Setup has to subscribe again.
    _gameResumed = _gameCore.OnGameResume.Subscribe(this, &EnergyManager::OnGameResume);
}

void EnergyManager::Restart() {
    _itemChanged.Reset();
    _gameResumed.Reset();
    SetTimer(nullptr);
}

int EnergyManager::MaxEnergy() const {
    // Summed in 64 bits and capped, as the held amount alone may already be the largest int.
    const std::int64_t cap =
        std::int64_t{_inventory.GetAmount(CurrencyType::MaxEnergy)} + _energyTuning.BaseMaxEnergy;
    return static_cast<int>(std::min<std::int64_t>(cap, std::numeric_limits<int>::max()));
}

bool EnergyManager::PlayerHasMaxEnergy() const {
    return _inventory.GetAmount(CurrencyType::Energy) >= MaxEnergy();
}

void EnergyManager::SetTimer(std::shared_ptr<Quillmere::Timer> timer) {
    if (_timer) _timer->Cleanup();
    _timer = std::move(timer);
    if (_timer)
        _timerFinished = _timer->OnTimeElapsedAccumulated.Subscribe(this, &EnergyManager::OnTimerFinished);
}

void EnergyManager::StartOrStopTimer() {
    if (PlayerHasMaxEnergy()) {
        // A timer that is already running below the maximum is left alone, so spending energy does
        // not set back its progress.
        SetTimer(nullptr);
    } else if (!_timer) {
        SetTimer(_timerFactory.Create(_energyTuning.EnergyDurationCoolDown, true));
    }
}

void EnergyManager::OnTimerFinished(int timesCompleted) {
    // A restored timer runs even when energy is full, so it can elapse with nothing to add.
    if (PlayerHasMaxEnergy()) return;

    // The exchange stands first so that the mark is used up whatever the player's level is; only
    // one payout can be rapid.
    const bool isRapid = std::exchange(_existingTimerActive, false) &&
                         _milestoneManager.PlayerLevel() < LEVEL_FOR_FASTER_ENERGY_REGENERATION;
    const std::int64_t amount =
        isRapid ? _energyTuning.RapidEnergyGenerationAmount : _energyTuning.EnergyGenerationAmount;
    const std::int64_t missing = MaxEnergy() - _inventory.GetAmount(CurrencyType::Energy);
    // With a maximum of 20, 18 held and 3 elapses of 1 each, min(3, 2) adds 2. Reaching the
    // maximum stops the timer through ListenForInventoryChanges, possibly while its own event is
    // still being raised.
    _inventory.AddAmount(CurrencyType::Energy, static_cast<int>(std::min(timesCompleted * amount, missing)));
}

void EnergyManager::ListenForInventoryChanges(const std::string&, const std::string& itemID, int, int) {
    if (itemID == CurrencyType::Energy) StartOrStopTimer();
}

void EnergyManager::OnGameResume() {
    if (_timer) _existingTimerActive = true;
}

}  // namespace Quillmere
