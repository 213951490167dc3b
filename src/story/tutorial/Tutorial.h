#pragma once

#include <vector>

#include "engine/base/Owner.h"
#include "story/tutorial/TutorialManagerSaveData.h"
#include "story/tutorial/TutorialStep.h"

namespace Quillmere {

class Inventory;

// Goes through a list of steps and pays their rewards, whether or not anything shows them.
class Tutorial {
public:
    Event<> OnCurrentStepIndexChanged;  // after the reward, and before the next step begins
    Event<> OnCurrentStepProgressChanged;
    Event<> OnTutorialComplete;

    // Nothing begins before InitialiseCurrentStep. A negative index or progress reads as 0.
    Tutorial(Inventory& inventory, std::vector<TutorialStep> steps, const TutorialSaveData& saveData);

    const TutorialSaveData& SaveData() const { return _saveData; }

    bool IsComplete() const { return CurrentStepIndex() >= std::ssize(_steps); }
    // Null once the tutorial is complete.
    const TutorialStep* CurrentStep() const { return IsComplete() ? nullptr : &_steps[CurrentStepIndex()]; }
    int CurrentStepIndex() const { return _saveData.CurrentIndex; }
    int CurrentStepProgress() const { return _saveData.CurrentStepProgress; }
    // Always true of a step without a counter. Only ProcessStepComplete moves on.
    bool IsCurrentStepComplete() const;

    void InitialiseCurrentStep();
    // Subscribes until the current step is complete.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        _currentStep.Listen(event, std::move(listener));
    }
    void IncrementCurrentStepProgress();
    void SetCurrentStepProgress(int value);
    // The steps after it may complete inside the same call.
    void ProcessStepComplete();

private:
    Inventory& _inventory;
    const std::vector<TutorialStep> _steps;
    TutorialSaveData _saveData;
    Lifetime _currentStep;
};

}  // namespace Quillmere
