/*
 * Keeps the position in the step list and the progress within the step, both in the save data. A
 * goal, started by InitialiseCurrentStep, reports progress and calls ProcessStepComplete, which
 * pays and starts the next goal. Progress alone never moves the index.
 */
#include "story/tutorial/Tutorial.h"

#include "core/items/Inventory.h"
#include "engine/base/Numbers.h"

namespace Quillmere {

Tutorial::Tutorial(Inventory& inventory, std::vector<TutorialStep> steps, const TutorialSaveData& saveData)
    : _inventory(inventory),
      _steps(std::move(steps)),
      _saveData{std::max(saveData.CurrentIndex, 0), std::max(saveData.CurrentStepProgress, 0)} {}

bool Tutorial::IsCurrentStepComplete() const {
    return !IsComplete() && CurrentStepProgress() >= CurrentStep()->ProgressTarget;
}

void Tutorial::InitialiseCurrentStep() {
    if (!IsComplete()) CurrentStep()->Initialise(*this);
}

void Tutorial::IncrementCurrentStepProgress() {
    // Widened before the addition, so that INT_MAX + 1 does not overflow an int.
    SetCurrentStepProgress(Saturated(std::int64_t{CurrentStepProgress()} + 1));
}

void Tutorial::SetCurrentStepProgress(int value) {
    if (std::exchange(_saveData.CurrentStepProgress, value) != value) OnCurrentStepProgressChanged.Raise();
}

void Tutorial::ProcessStepComplete() {
    const TutorialStep* step = CurrentStep();
    if (!step) return;

    // Old listeners go first, and the index moves before the reward is added, so the reward cannot
    // count towards the finished step.
    _currentStep.Renew();
    _saveData = {CurrentStepIndex() + 1, 0};
    _inventory.AddItems(step->CompletionReward);
    OnCurrentStepIndexChanged.Raise();
    IsComplete() ? OnTutorialComplete.Raise() : InitialiseCurrentStep();
}

}  // namespace Quillmere
