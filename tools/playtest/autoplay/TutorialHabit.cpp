#include "Habit.h"
#include "Hands.h"

namespace Quillmere {
namespace {

// Follows the tutorial's arrow: taps what it points at, once a step, and leaves the rest of the step (the
// nurturing, planting and merging that its words ask for) to the other habits.
class TutorialHabit final : public Habit {
public:
    std::string_view Name() const override { return "tutorial"; }

    bool Act(Hands& hands) override {
        const Tutorial* tutorial = hands.Game().tutorialManager.MainTutorial();
        if (!tutorial || tutorial->IsComplete()) return false;
        const TutorialStep* step = tutorial->CurrentStep();
        if (!step || !step->GetHelpArrowTarget) return false;
        const std::optional<std::string> pointed = step->GetHelpArrowTarget();
        if (!pointed) return false;
        const std::string target = "context:" + *pointed;
        const auto at = std::tuple(tutorial->CurrentStepIndex(), tutorial->CurrentStepProgress(), target);
        if (at == _lastTapped || !hands.IsShown(target)) return false;
        _lastTapped = at;
        hands.Tap(target);
        return hands.Wait(1);
    }

    void StartVisit(Hands&) override { _lastTapped = {}; }

private:
    std::tuple<int, int, std::string> _lastTapped{-1, -1, ""};
};

}  // namespace

std::unique_ptr<Habit> MakeTutorialHabit() {
    return std::make_unique<TutorialHabit>();
}

}  // namespace Quillmere
