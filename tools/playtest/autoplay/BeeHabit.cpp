#include "Habit.h"
#include "Wants.h"

namespace Quillmere {
namespace {

constexpr std::string_view BOOK = "CollectionUI";
constexpr std::string_view BEE_PANEL = "BeeInfoPanelUI";
constexpr std::string_view CLAIM = "name:ClaimButton";
// A visit's claims that have not come off after so many steps are left for the next visit.
constexpr int MOST_STEPS = 40;
// Drags of the book's list looked through for a bee's entry.
constexpr int MOST_SCROLLS = 3;

// The bees' book: a bee whose chores are done has them claimed, which pays experience and, once all of a
// rank's are claimed, raises her rank: an explorer's power, a gardener's bonus nectar.
class BeeHabit final : public Habit {
public:
    std::string_view Name() const override { return "bees"; }

    void StartVisit(Hands&) override {
        _steps = 0;
        _scrolls = 0;
    }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        // The tutorial shows the book in its own time.
        if (game.tutorialManager.IsTutorialActive()) return false;
        const std::optional<std::string> bee = Choose(game);
        if (!bee || ++_steps > MOST_STEPS) return Close(hands);

        if (IsOpen(hands, BEE_PANEL)) {
            if (IsPressable(hands, CLAIM)) {
                hands.Tap(CLAIM);
                return hands.Wait(1);
            }
            // Another bee's panel, or one whose claim has just gone in.
            return hands.Tap("name:CloseButton") && hands.Wait(1);
        }
        if (IsOpen(hands, BOOK)) {
            const std::string entry = fmt::format("name:{}Entry", *bee);
            if (IsPressable(hands, entry)) {
                hands.Tap(entry);
                return WaitFor(hands, [&] { return IsOpen(hands, BEE_PANEL); }) && hands.Wait(0.5);
            }
            if (++_scrolls <= MOST_SCROLLS) return ScrollOn(hands);
            _steps = MOST_STEPS;
            return Close(hands);
        }
        _scrolls = 0;
        if (IsPressable(hands, "name:BeesMenuButton")) {
            hands.Tap("name:BeesMenuButton");
            return WaitFor(hands, [&] { return IsOpen(hands, BOOK); }) && hands.Wait(0.5);
        }
        if (hands.CurrentScene() == "GardenScene") {
            _steps = MOST_STEPS;
            return false;
        }
        return hands.GoTo("GardenScene");
    }

private:
    static std::optional<std::string> Choose(const GlobalLogicInstaller& game) {
        for (const auto& [id, bee] : game.beeManager.BeesCollection()) {
            if (game.beeManager.DoesBeeHaveChoresToClaim(id)) return id;
        }
        return std::nullopt;
    }

    // Shows the entries further down the book.
    static bool ScrollOn(Hands& hands) {
        const auto list = hands.Look().Seek("name:ScrollView");
        if (!list) return false;
        return hands.Drag(fmt::format("at:{},{}", std::lround(list->x), std::lround(list->y)),
                          fmt::format("at:{},{}", std::lround(list->x), std::lround(list->y + 200))) &&
               hands.Wait(0.5);
    }

    // Closes the book or a bee's panel left open: true when it tapped.
    static bool Close(Hands& hands) {
        if (IsOpen(hands, BEE_PANEL) && hands.Tap("name:CloseButton"))
            return WaitFor(hands, [&] { return !IsOpen(hands, BEE_PANEL); }, 2) || true;
        if (IsOpen(hands, BOOK) && hands.Tap("name:BookCloseButton"))
            return WaitFor(hands, [&] { return !IsOpen(hands, BOOK); }, 2) || true;
        return false;
    }

    int _steps = 0;
    int _scrolls = 0;
};

}  // namespace

std::unique_ptr<Habit> MakeBeeHabit() {
    return std::make_unique<BeeHabit>();
}

}  // namespace Quillmere
