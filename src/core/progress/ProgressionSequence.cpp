/*
 * Moves a position through a list of stages: interactions fill a completion, completions fill a
 * stage, and filling the last stage finishes the sequence. Factory::Create validates the stages,
 * then restores the saved counters through the clamping setters. CountSingleInteraction does the
 * counting and hands a full round to CountCompletion, which restarts the stage or moves on.
 */
#include "core/progress/ProgressionSequence.h"

#include <algorithm>
#include <cstdint>

#include "core/items/CurrencyType.h"
#include "engine/base/Error.h"
#include "engine/base/Numbers.h"

namespace Quillmere {
namespace {

void Increment(int& counter) {
    counter = Saturated(std::int64_t{counter} + 1);
}

void Validate(const ProgressionSequenceElement& element, bool isLast) {
    if (element.DisplayKey.empty()) {
        throw ArgumentError("Progression Sequences cannot have elements with no display key");
    }
    // An endless stage never completes, so nothing placed after it could be reached.
    if (element.InteractionTarget == ProgressionSequenceElement::ENDLESS && !isLast) {
        throw ArgumentError(
            "Progression Sequences cannot contain infinite elements BEFORE the final element");
    }
    if (element.InteractionTarget == 0) {
        throw ArgumentError("Progression Sequences cannot have elements with interaction counts == 0");
    }
    if (element.InteractionTarget < ProgressionSequenceElement::ENDLESS) {
        throw ArgumentError("Progression Sequences cannot have elements with interaction counts < -1");
    }
}

// Changes amounts that are already listed and adds no entries, so a stage without a cost stays
// free.
void SetEnergyAndNectar(std::optional<ItemCollection>& items, int amount) {
    if (!items) return;
    for (ItemAmount& item : *items) {
        if (item.ItemID == CurrencyType::Energy || item.ItemID == CurrencyType::Nectar) item.Amount = amount;
    }
}

}  // namespace

std::unique_ptr<ProgressionSequence> ProgressionSequence::Factory::Create(
    Elements sequence, const ProgressionSequenceSaveData& saveData) {
    if (sequence.empty()) throw ArgumentError("Progression Sequences cannot have an element Count of 0");
    // The last stage is recognised by its address, so the loop must take references, not copies.
    for (const auto& element : sequence) Validate(element, &element == &sequence.back());

    std::unique_ptr<ProgressionSequence> created(new ProgressionSequence(std::move(sequence)));
    created->SetCurrentElementIndex(saveData.CurrentElementIndex);
    created->SetCurrentInteractionCount(saveData.InteractionCount);
    created->SetCurrentCompletionCount(saveData.CompletionCount);
    return created;
}

void ProgressionSequence::SetCurrentElementIndex(int index) {
    _saveData.CurrentElementIndex = std::clamp(index, 0, ElementCount());
}

void ProgressionSequence::SetCurrentInteractionCount(int count) {
    _saveData.InteractionCount = std::max(count, 0);
}

void ProgressionSequence::SetCurrentCompletionCount(int count) {
    _saveData.CompletionCount = std::max(count, 0);
}

const ProgressionSequenceElement& ProgressionSequence::CurrentElement() const {
    if (IsFinished()) throw InvalidOperationError("A finished Progression Sequence has no current element");
    return _progressionSequence[CurrentElementIndex()];
}

// While counting, this holds just for listeners of OnInteractionCounted, because CountCompletion
// then sets the count back to 0. An endless stage never matches: its target is -1 and counts are
// not negative.
bool ProgressionSequence::IsCurrentElementFinished() const {
    return !IsFinished() && CurrentInteractionCount() == CurrentElement().InteractionTarget;
}

void ProgressionSequence::CountSingleInteraction() {
    if (IsFinished()) return;
    if (!IsCurrentElementFinite()) return OnInteractionCounted.Raise();

    // Fetched before the event, because a listener may finish the sequence and CurrentElement
    // would then throw.
    const ProgressionSequenceElement& element = CurrentElement();
    Increment(_saveData.InteractionCount);
    OnInteractionCounted.Raise();
    // A restored count may lie above the target, hence >=: with target 5 and a saved 9, the next
    // interaction makes 10 and completes the round.
    if (CurrentInteractionCount() >= element.InteractionTarget) CountCompletion(element.CompletionTarget);
}

// With an interaction target of 3 and a completion target of 2, the third interaction raises
// OnElementRestarted, and the sixth clears both counts and moves to the next stage.
void ProgressionSequence::CountCompletion(int completionTarget) {
    _saveData.InteractionCount = 0;
    Increment(_saveData.CompletionCount);
    if (completionTarget <= 0 || CurrentCompletionCount() < completionTarget)
        return OnElementRestarted.Raise();

    _saveData.CompletionCount = 0;
    SetCurrentElementIndex(CurrentElementIndex() + 1);
    // Read first: a listener that counts on to the end announces that itself.
    const bool finished = IsFinished();
    OnSequenceIndexChanged.Raise();
    if (finished) OnSequenceFinished.Raise();
}

void ProgressionSequence::UpdateFlowerCostsAndRewards() {
    if (ElementCount() < 3)
        throw InvalidOperationError("A flower's Progression Sequence needs three elements");

    ProgressionSequenceElement& harvest = _progressionSequence[1];
    harvest.CompletionTarget = 1;
    harvest.CompletionDelay = 0;
    // With 4 interactions counted, the next is the fifth: 2 * (4 + 1) = 10. The amounts stay fixed
    // until the next call, so call this again after the count changes.
    const int amount = Saturated(2 * (std::int64_t{CurrentInteractionCount()} + 1));
    SetEnergyAndNectar(harvest.Cost, amount);
    SetEnergyAndNectar(harvest.InteractionReward, amount);
    SetEnergyAndNectar(harvest.CompletionReward, amount);
}

}  // namespace Quillmere
