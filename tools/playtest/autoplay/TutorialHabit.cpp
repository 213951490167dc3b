#include "Habit.h"
#include "Hands.h"

namespace Quillmere {
namespace {

// What a step asks to be tapped in a scene, where its arrow points only at the way there.
struct Errand {
    std::string_view step;
    std::string_view scene;
    // The panel that the first tap opens, and the taps in it.
    std::string_view panel;
    std::string_view opening;
    std::vector<std::string_view> inPanel;
};

const std::vector<Errand>& Errands() {
    static const std::vector<Errand> ERRANDS = {
        {"Fix The Hive", "HiveScene", "HiveCraftingPanel", "name:ResearchStation", {"name:CraftButton"}},
        {"Research Fog", "HiveScene", "HiveCraftingPanel", "name:ResearchStation", {"name:CraftButton"}},
        {"Send Out a Bee",
         "OverworldScene",
         "ExpeditionStartPanel",
         "name:\"Marker C001_CLEARFOG_001\"",
         {"name:\"Explorer BEE_EXPLORER_01\"", "name:SendOutButton"}},
    };
    return ERRANDS;
}

// Follows the tutorial: taps what its arrow points at, once a step, and what a step's words ask for in the
// scene the arrow led to. The nurturing, planting, clearing and merging that it asks for it leaves to the
// other habits.
class TutorialHabit final : public Habit {
public:
    std::string_view Name() const override { return "tutorial"; }

    bool Act(Hands& hands) override {
        const Tutorial* tutorial = hands.Game().tutorialManager.MainTutorial();
        if (!tutorial || tutorial->IsComplete()) return false;
        const TutorialStep* step = tutorial->CurrentStep();
        if (!step) return false;
        const std::optional<std::string> pointed =
            step->GetHelpArrowTarget ? step->GetHelpArrowTarget() : std::nullopt;
        if (pointed) return FollowArrow(hands, *tutorial, "context:" + *pointed);
        const auto errand = std::ranges::find(Errands(), step->TitleText, &Errand::step);
        if (errand != Errands().end() && hands.CurrentScene() == errand->scene) return Run(hands, *errand);
        return false;
    }

    void StartVisit(Hands&) override { _lastTapped = {}; }

private:
    bool FollowArrow(Hands& hands, const Tutorial& tutorial, const std::string& target) {
        const auto at = std::tuple(tutorial.CurrentStepIndex(), tutorial.CurrentStepProgress(), target);
        if (at == _lastTapped || !hands.IsShown(target)) return false;
        _lastTapped = at;
        hands.Tap(target);
        return hands.Wait(1);
    }

    static bool Run(Hands& hands, const Errand& errand) {
        if (!hands.IsUp(errand.panel)) {
            if (!hands.Tap(errand.opening)) return false;
            for (int second = 0; second < 5 && !hands.IsUp(errand.panel); ++second) hands.Wait(1);
            return hands.Wait(1);
        }
        for (const std::string_view tap : errand.inPanel) {
            if (!hands.Tap(tap)) return false;
            hands.Wait(1);
        }
        return hands.Wait(2);
    }

    std::tuple<int, int, std::string> _lastTapped{-1, -1, ""};
};

}  // namespace

std::unique_ptr<Habit> MakeTutorialHabit() {
    return std::make_unique<TutorialHabit>();
}

}  // namespace Quillmere
