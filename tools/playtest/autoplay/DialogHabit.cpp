#include "Habit.h"
#include "Hands.h"
#include "shell/dialogs/ModalDialog.h"

namespace Quillmere {
namespace {

constexpr std::string_view HARD_CURRENCY = "Zav Urode";
constexpr std::array DIALOGS = {ModalDialogType::LevelUp,
                                ModalDialogType::NewBee,
                                ModalDialogType::Generic,
                                ModalDialogType::GenericBodyImage,
                                ModalDialogType::ForestFriendNote,
                                ModalDialogType::ExampleUnique,
                                ModalDialogType::Error};
// What a player who does not pay taps to leave an offer.
constexpr std::array REFUSALS = {"text:\"No\"", "text:\"Cancel\"", "text:\"Not now\"", "name:CloseButton"};
// The buttons that go on, as most dialogs name them; a reward's picture or count opens a tooltip instead.
constexpr std::array GOING_ON = {"text:\"Continue\"", "text:\"OK\"",    "text:\"Collect\"",
                                 "text:\"Claim\"",    "text:\"Visit\"", "text:\"Yes\""};
// A cutscene is read to its end, a caption at a time.
constexpr std::array CUTSCENE_WAYS = {"name:ContinueButton", "name:SkipButton"};

bool MentionsHardCurrency(const std::vector<std::string>& texts) {
    return std::ranges::any_of(
        texts, [](const std::string& text) { return text.find(HARD_CURRENCY) != std::string::npos; });
}

// Reads the dialogs and cutscenes that come up, and answers each as a player who never pays would.
class DialogHabit final : public Habit {
public:
    std::string_view Name() const override { return "dialogs"; }

    bool Act(Hands& hands) override {
        if (hands.IsUp("CutsceneScene")) return ReadCutscene(hands);
        // A tooltip closes at a touch beside it.
        if (hands.IsUp("TooltipScene") && !hands.TextsIn("TooltipScene").empty()) return hands.Settle();
        for (const char* dialog : DIALOGS) {
            if (hands.IsUp(dialog)) return Answer(hands, dialog);
        }
        return false;
    }

private:
    static bool ReadCutscene(Hands& hands) {
        for (const char* way : CUTSCENE_WAYS) {
            if (hands.IsShownAndEnabled(way) && hands.Tap(way)) return hands.Wait(1.5);
        }
        // Between captions nothing can be tapped for a moment.
        return hands.Wait(1);
    }

    static bool Answer(Hands& hands, std::string_view dialog) {
        const std::vector<Sight::Target> buttons = hands.TargetsIn(dialog);
        if (MentionsHardCurrency(hands.TextsIn(dialog))) {
            for (const char* refusal : REFUSALS) {
                if (hands.Tap(refusal)) return hands.Wait(1);
            }
            // An offer without a refusal is left beside it.
            return hands.Settle();
        }
        for (const char* button : GOING_ON) {
            const auto isIt = [&](const Sight::Target& target) {
                return target.isEnabled && target.target == button;
            };
            if (std::ranges::any_of(buttons, isIt)) {
                hands.Tap(button);
                return hands.Wait(1);
            }
        }
        const auto first = std::ranges::find_if(buttons, [](const Sight::Target& button) {
            return button.isEnabled && button.target.starts_with("text:");
        });
        if (first == buttons.end()) return hands.Wait(1);
        hands.Tap(first->target);
        return hands.Wait(1);
    }
};

}  // namespace

std::unique_ptr<Habit> MakeDialogHabit() {
    return std::make_unique<DialogHabit>();
}

}  // namespace Quillmere
