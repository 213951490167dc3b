#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/widgets/AttentionBadgeUI.h"
#include "world/expeditions/ExpeditionData.h"
#include "world/expeditions/ExpeditionManagerSaveData.h"
#include "world/expeditions/ExpeditionServices.h"

namespace Quillmere {

// Sends explorers away on a timer. When it ends the result is rolled and the bees are free; the rewards wait
// until the player confirms it.
class Expedition : public std::enable_shared_from_this<Expedition> {
public:
    static constexpr int MAX_BEES = 5;
    // Of the power that makes success sure. With less at hand the expedition is not worth offering.
    static constexpr float MIN_POWER_RATIO = 0.25f;

    // The expedition's ID.
    Event<std::string> OnExpeditionStarted;
    Event<std::string> OnExpeditionComplete;           // the result is rolled; nothing is paid yet
    Event<std::string> OnExpeditionCompleteConfirmed;  // paid, and still with the manager

    virtual ~Expedition() { StopTimer(); }

    const std::string& ExpeditionID() const { return _data.ID; }
    const std::string& Name() const { return _data.Name; }
    const std::string& Description() const { return _data.Description; }
    const std::string& LocationID() const { return _data.LocationID; }
    Quillmere::ExpeditionType ExpeditionType() const { return _data.ExpeditionType; }
    int Duration() const { return _data.Duration; }  // seconds
    int BeePower() const { return _data.BeePower; }
    int BeePowerBonus() const { return _data.BeePowerBonus; }
    const ItemCollection& CostItems() const { return _data.Cost; }
    const ItemCollection& RewardItems() const { return _data.Reward; }
    const std::optional<ItemCollection>& BonusRewardItems() const { return _data.BonusReward; }
    bool HasRewardBonus() const { return _data.BonusReward.has_value(); }

    // Empty or zero before the start. The chances run from 0 to 1.
    const std::vector<std::string>& AssignedBees() const { return _run.bees; }
    int AssignedBeePower() const { return _run.power; }
    float SuccessPercentage() const { return _run.successChance; }
    float SuccessPercentageBonus() const { return _run.bonusChance; }

    // Null unless the bees are away.
    std::shared_ptr<Quillmere::Timer> Timer() const { return _timer; }
    bool IsInProgress() const { return _timer != nullptr; }
    bool IsComplete() const { return _run.isComplete; }
    bool WasSuccessful() const { return _run.wasSuccessful; }
    bool WasSuccessfulBonus() const { return _run.wonBonus; }

    // False once it has left the manager. It then does nothing, though a view may still read it.
    bool CanInteract() const { return !_isRetired; }
    bool CanStart() const { return CanInteract() && !IsInProgress() && !IsComplete(); }
    // Also asks whether the free explorers reach MIN_POWER_RATIO.
    bool CanStartAndCanAfford() const;
    AttentionLevel GetAttentionLevel() const;

    // Pays what was won. Does nothing unless a result is waiting.
    void MarkMissionCompleteAndRewardPlayer();

    static std::string GetExpeditionTypeName(Quillmere::ExpeditionType type);
    // The view context that a reward flies from. The bonus rewards are counted on from the base ones.
    static std::string GenerateRewardContextID(int index);

protected:
    Expedition(const ExpeditionSaveData& saveData, ExpeditionBaseData data,
               const ExpeditionServices& services);

    const ExpeditionServices& Services() const { return _services; }
    ExpeditionSaveData RunSaveData() const;
    template <class Self>
    std::shared_ptr<Self> SharedAs() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

    // Forgets the bees and the result, and takes the figures of the next run.
    void ResetTo(ExpeditionBaseData data);
    virtual void OnCompleteConfirmed();
    virtual AttentionLevel AttentionWhenAffordable() const { return AttentionLevel::High; }

private:
    friend class ExpeditionManager;

    struct Run {
        std::vector<std::string> bees;
        int power = 0;
        float successChance = 0;
        float bonusChance = 0;
        bool isComplete = false;
        bool wasSuccessful = false;
        bool wonBonus = false;
        bool isConfirmed = false;
    };

    void StartExpedition(std::vector<std::string> assignedBees);
    void Retire();

    void CheckParty(const std::vector<std::string>& bees) const;
    void CheckStart(const std::vector<std::string>& bees) const;
    void UpdateBeePower();
    void UpdateSuceessChances();
    std::function<void()> TimerListener();
    void StopTimer();
    void OnTimerComplete();
    void DetermineExpeditionSuccessAndBonusSuccess();
    void Pay(const ItemCollection& items, int firstContext);

    const ExpeditionServices& _services;
    ExpeditionBaseData _data;
    Run _run;
    std::shared_ptr<Quillmere::Timer> _timer;
    bool _isRetired = false;
};

}  // namespace Quillmere
