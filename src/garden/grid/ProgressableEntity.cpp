/*
 * Runs an entity through its stages, one paid and timed interaction after another. Interact takes
 * the cost and starts a timer, whose end either leaves rewards waiting for CollectRewards or, when
 * the stage has none, counts the interaction at once. Both ways meet in CountInteraction, which
 * advances the progress, tells the listeners and has the garden manager remove a finished entity.
 * Listeners may drop the last outside pointer along the way, so these paths hold a shared pointer
 * to the entity while they run.
 */
#include "garden/grid/ProgressableEntity.h"

#include "core/items/CurrencyType.h"
#include "core/items/ItemManager.h"
#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"

namespace Quillmere {

using Stage = ProgressionSequenceElement;

ProgressableEntity::ProgressableEntity(const ProgressableEntitySaveData& saveData,
                                       ProgressionSequence::Elements stages, const GardenServices& services)
    : GridEntity(saveData),
      _services(services),
      _progression(ProgressionSequence::Factory::Create(std::move(stages), saveData.ProgressionData)),
      _lastBeeInteractionID(saveData.LastBeeInteractionID),
      _isAwaitingRewardCollection(saveData.IsAwaitingRewardCollection) {
    // An index past the last stage would leave the entity without valid stage details: with three
    // stages, 0 to 2 pass and 3 throws.
    const int stage = saveData.ProgressionData.CurrentElementIndex;
    if (stage < 0 || stage > FinalStageIndex()) throw ArgumentError("{} has no stage {}.", ItemID(), stage);

    if (auto timer = saveData.TimerData; timer && timer->IsValid()) {
        // An interaction ends once, so a restored timer must not repeat, whatever the save says.
        timer->IsRepeating = false;
        _timer = _services.timerFactory.Create(*timer, TimerListener());
    }
}

const Stage* ProgressableEntity::CurrentStageDetails() const {
    return IsComplete() ? nullptr : &_progression->CurrentElement();
}

int ProgressableEntity::CurrentStageProgressTarget() const {
    return IsComplete() ? 0 : CurrentStageDetails()->InteractionTarget;
}

float ProgressableEntity::CurrentInteractionDuration() const {
    return IsComplete() ? 0 : static_cast<float>(CurrentStageDetails()->InteractionDuration);
}

ItemCollection ProgressableEntity::CurrentInteractionReward() const {
    return ItemsOfStage(&Stage::InteractionReward);
}

std::optional<ItemAmount> ProgressableEntity::GetInteractionRewardItem() const {
    const ItemCollection reward = CurrentInteractionReward();
    return reward.empty() ? std::nullopt : std::optional(reward.front());
}

std::string ProgressableEntity::GetFirstCostItemID() const {
    return FirstItemID(&Stage::Cost);
}

std::string ProgressableEntity::GetInteractionRewardItemID() const {
    return FirstItemID(&Stage::InteractionReward);
}

std::string ProgressableEntity::GetCompletionRewardItemID() const {
    return FirstItemID(&Stage::CompletionReward);
}

// Answers for the current stage's whole cost list. A stage without a cost, or a finished entity,
// asks about an empty list.
bool ProgressableEntity::HasInteractCost() const {
    return _services.inventory.HasAmount(ItemsOfStage(&Stage::Cost));
}

bool ProgressableEntity::CanInteract() const {
    return !_isRetired && !IsComplete() && IsCooldownComplete() && HasInteractCost();
}

void ProgressableEntity::Interact() {
    // A timer that is over but has not reported yet still owes its rewards.
    if (!CanInteract() || _timer || _isAwaitingRewardCollection) return;

    // Keeps the entity alive if a listener lets go of it during the calls below.
    const auto self = shared_from_this();
    const int duration = CurrentStageDetails()->InteractionDuration;
    _services.inventory.RemoveItems(ItemsOfStage(&Stage::Cost));
    _timer = _services.timerFactory.Create(duration, TimerListener(), false);
    OnInteractionStarted.Raise();
}

void ProgressableEntity::CollectRewards() {
    // The flag is cleared before anything is paid, so a second call, even from a listener, cannot
    // pay twice.
    if (!std::exchange(_isAwaitingRewardCollection, false)) return;

    const auto self = shared_from_this();
    // Rewards must be given before CountInteraction, which can move on to the next stage and so
    // change what ItemsOfStage returns. With a target of 3, a count of 2 means that this is the
    // last interaction, and the completion reward is added too.
    GiveInteractionRewards();
    // A save from before the stage was made shorter can be past its target.
    if (CurrentStageProgressIndex() >= CurrentStageProgressTarget() - 1)
        _services.itemManager.AddItems(ItemsOfStage(&Stage::CompletionReward), EntityID());
    CountInteraction();
}

// The first bee found with this entity as her task is taken. If there is none, the earlier ID
// stays.
void ProgressableEntity::UpdateLastBeeInteractionID() {
    for (const auto& [beeID, bee] : _services.beeManager.BeesCollection()) {
        if (bee->CurrentTask() != EntityID()) continue;
        _lastBeeInteractionID = beeID;
        return;
    }
}

ProgressableEntitySaveData ProgressableEntity::ProgressSaveData() const {
    return {Placement(), _progression->SaveData(), SaveDataOf(_timer), _isAwaitingRewardCollection,
            _lastBeeInteractionID};
}

void ProgressableEntity::OnTimerComplete() {
    StopTimer();
    // Kept in a local because a listener may call CollectRewards during the event, which clears
    // the flag and counts the interaction. Testing the flag afterwards would count it a second
    // time.
    const bool hasRewards = _progression->CurrentElement().HasAnyRewards();
    _isAwaitingRewardCollection = hasRewards;
    OnInteractionCompleted.Raise();
    if (!hasRewards) CountInteraction();
}

// Clearing the flag turns a later CollectRewards into a no-op, and CanInteract refuses from now
// on, so a view that still holds the entity can neither pay nor earn.
void ProgressableEntity::Retire() {
    _isRetired = true;
    _isAwaitingRewardCollection = false;
    StopTimer();
}

ItemCollection ProgressableEntity::ItemsOfStage(StageItems list) const {
    return IsComplete() ? ItemCollection() : (CurrentStageDetails()->*list).value_or(ItemCollection());
}

std::string ProgressableEntity::FirstItemID(StageItems list) const {
    const ItemCollection items = ItemsOfStage(list);
    return items.empty() ? "" : items.front().ItemID;
}

// Captures a plain pointer, as a shared one would let the timer keep its own entity alive. The
// shared pointer is taken only when the timer fires, so the entity must be owned by a shared_ptr
// by then.
std::function<void()> ProgressableEntity::TimerListener() {
    return [this] {
        const auto self = shared_from_this();
        OnTimerComplete();
    };
}

void ProgressableEntity::StopTimer() {
    // A view may hold the timer too, so dropping it is not enough.
    if (const auto timer = std::exchange(_timer, nullptr)) timer->Cleanup();
}

void ProgressableEntity::GiveInteractionRewards() {
    const std::optional<ItemAmount> first = GetInteractionRewardItem();
    _services.itemManager.AddItems(CurrentInteractionReward(), EntityID());
    if (!first || first->ItemID != CurrencyType::Nectar) return;

    // The ID is used up by one nectar reward, so the bonus is paid once per recorded bee. The
    // amount comes from the first reward item alone; a reward that starts with another item leaves
    // the ID for later.
    const std::string beeID = std::exchange(_lastBeeInteractionID, {});
    if (!_services.beeManager.IsBeeUnlocked(beeID)) return;
    const int bonus = _services.beeManager.GetBee(beeID).GetBonusNectarForNectarAmount(first->Amount);
    if (bonus > 0) _services.itemManager.AddAmount(CurrencyType::Nectar, bonus, EntityID());
}

void ProgressableEntity::CountInteraction() {
    const int stage = CurrentStageIndex();
    _progression->CountSingleInteraction();
    // Prices change before any event, so listeners that ask for the cost see the new one.
    UpdatePrices();
    const bool isComplete = IsComplete();

    if (CurrentStageIndex() != stage) OnStageCompleted.Raise();
    OnRewardsCollected.Raise();
    if (!isComplete) return;
    // The entity is retired and out of the map before OnAllStagesCompleted is raised. The caller's
    // shared pointer keeps this object valid until then.
    _services.gardenManager.Destroy(EntityID());
    OnAllStagesCompleted.Raise();
}

}  // namespace Quillmere
