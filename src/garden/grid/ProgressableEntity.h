#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/data/DataProvider.h"
#include "core/progress/ProgressionSequence.h"
#include "garden/grid/GardenServices.h"
#include "garden/grid/GridEntity.h"

namespace Quillmere {

// A grid entity that is worked through stages. An interaction pays the stage's cost and runs its timer, and
// counts once its rewards are collected. After the last stage the entity leaves the garden.
class ProgressableEntity : public GridEntity, public std::enable_shared_from_this<ProgressableEntity> {
public:
    Event<> OnStageCompleted;
    Event<> OnAllStagesCompleted;  // after it has left the garden
    Event<> OnInteractionStarted;
    Event<> OnInteractionCompleted;  // the timer has ended; nothing is paid or counted yet
    Event<> OnRewardsCollected;      // the interaction has counted, with or without rewards

    virtual ~ProgressableEntity() { StopTimer(); }

    // Null unless an interaction is running.
    std::shared_ptr<Quillmere::Timer> Timer() const { return _timer; }
    bool IsCooldownComplete() const { return !_timer || _timer->IsComplete(); }
    bool IsAwaitingRewardCollection() const { return _isAwaitingRewardCollection; }
    bool IsComplete() const { return _progression->IsFinished(); }

    int CurrentStageIndex() const { return _progression->CurrentElementIndex(); }
    int FinalStageIndex() const { return _progression->LastElementIndex(); }
    int CurrentStageProgressIndex() const { return _progression->CurrentInteractionCount(); }
    bool IsCurrentStageFinished() const { return _progression->IsCurrentElementFinished(); }

    // Once the entity is complete there is no stage: these are then null, zero or empty.
    const ProgressionSequenceElement* CurrentStageDetails() const;
    int CurrentStageProgressTarget() const;
    float CurrentInteractionDuration() const;  // seconds
    ItemCollection CurrentInteractionReward() const;
    std::optional<ItemAmount> GetInteractionRewardItem() const;
    std::string GetFirstCostItemID() const;
    std::string GetInteractionRewardItemID() const;
    std::string GetCompletionRewardItemID() const;

    // Whether the player can pay for the next interaction.
    bool HasInteractCost() const;
    virtual bool CanInteract() const;
    // Does nothing unless it can interact and the interaction before has counted.
    void Interact();
    void CollectRewards();

    // The bee whose nectar bonus the next collect pays; empty for none.
    const std::string& LastBeeInteractionID() const { return _lastBeeInteractionID; }
    // Call it after giving a bee this entity as her task.
    void UpdateLastBeeInteractionID();

protected:
    // Throws ArgumentError for a record whose progress does not fit the stages.
    ProgressableEntity(const ProgressableEntitySaveData& saveData, ProgressionSequence::Elements stages,
                       const GardenServices& services);

    template <class Record>
    static const Record& KindOf(const GridEntitySaveData& saveData, const DataProvider<Record>& kinds,
                                std::string_view tableName) {
        if (const Record* kind = kinds.TryGet(saveData.ItemID)) return *kind;
        throw ArgumentError("Item ID ({}) does not exist in {} data.", saveData.ItemID, tableName);
    }

    const GardenServices& Services() const { return _services; }
    ProgressionSequence& Progression() { return *_progression; }
    ProgressableEntitySaveData ProgressSaveData() const;

    virtual void OnTimerComplete();
    // Runs when an interaction has counted, before any listener hears of it.
    virtual void UpdatePrices() {}

private:
    friend class GardenManager;
    using StageItems = std::optional<ItemCollection> ProgressionSequenceElement::*;

    // From here on it does nothing, though a view may still hold it.
    void Retire();

    ItemCollection ItemsOfStage(StageItems list) const;
    std::string FirstItemID(StageItems list) const;
    std::function<void()> TimerListener();
    void StopTimer();
    void GiveInteractionRewards();
    void CountInteraction();

    const GardenServices& _services;
    std::unique_ptr<ProgressionSequence> _progression;
    std::shared_ptr<Quillmere::Timer> _timer;
    std::string _lastBeeInteractionID;
    bool _isAwaitingRewardCollection;
    bool _isRetired = false;
};

}  // namespace Quillmere
