#include "Habit.h"
#include "Wants.h"

namespace Quillmere {
namespace {

constexpr std::string_view START_PANEL = "ExpeditionStartPanel";
constexpr std::string_view PROGRESS_PANEL = "ExpeditionInProgressPanel";
constexpr std::string_view COMPLETE_PANEL = "ExpeditionCompletePanel";
constexpr std::string_view COLLECT_BUTTON = "name:CollectExpeditionResults";
// The fog lifting, or a place being found, takes about so long at most.
constexpr double HAND_OFF_SECONDS = 40;
// An expedition that has not gone after so many steps is left for the next visit.
constexpr int MOST_STEPS = 12;

bool IsHandingOff(const GlobalLogicInstaller& game) {
    const OverworldManager& map = game.overworldManager;
    return !map.FogSectionTranstionPlayingID.value_or("").empty() || map.DiscoveryAnimationPlaying ||
           map.DiscoverAnimationCutscene || map.PendingHandOffHolds() > 0;
}

// Collects what the explorers brought back: the button at the screen's edge brings up the oldest result, its
// panel pays it, and a won fog or discovery token is watched as the map celebrates it.
class CollectHabit final : public Habit {
public:
    std::string_view Name() const override { return "collecting"; }

    void StartVisit(Hands&) override { _steps = 0; }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        if (IsOpen(hands, COMPLETE_PANEL) && IsPressable(hands, "name:CollectButton")) {
            hands.Tap("name:CollectButton");
            hands.Wait(1);
            WaitFor(
                hands, [&] { return !IsHandingOff(game) || hands.IsUp("CutsceneScene"); }, HAND_OFF_SECONDS);
            _steps = 0;
            return hands.Wait(1);
        }
        if (game.expeditionManager.CompleteExpeditions().empty() || ++_steps > MOST_STEPS) return false;
        if (IsPressable(hands, COLLECT_BUTTON)) {
            hands.Tap(COLLECT_BUTTON);
            return WaitFor(hands, [&] { return IsOpen(hands, COMPLETE_PANEL); }) || true;
        }
        // Inside a building the button is not shown.
        return ToMap(hands) && hands.IsShown(COLLECT_BUTTON);
    }

private:
    int _steps = 0;
};

// Sends the free explorers out from the map: a section's fog story first, then the other stories, then the
// sites, each only with its provisions held and with power enough that it cannot fail.
class ExpeditionHabit final : public Habit {
public:
    explicit ExpeditionHabit(bool isFogOnly) : _isFogOnly(isFogOnly) {}

    std::string_view Name() const override { return _isFogOnly ? "fog stories" : "expeditions"; }

    void StartVisit(Hands&) override {
        _steps.clear();
        _isHome = false;
    }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        const std::optional<std::string> chosen = Choose(game);
        if (!chosen) {
            // A panel of ours left open is closed.
            if (!_isFogOnly && (IsOpen(hands, START_PANEL) || IsOpen(hands, PROGRESS_PANEL)) &&
                hands.Tap("name:CloseButton"))
                return hands.Wait(1);
            // While the tutorial leads, the player goes back where it waits once the explorers are out.
            const bool isAway = hands.CurrentScene() == "OverworldScene";
            if (!_isFogOnly && isAway && game.tutorialManager.IsTutorialActive() &&
                !std::exchange(_isHome, true))
                return hands.GoTo("GardenScene");
            return false;
        }
        _isHome = false;
        ++_steps[*chosen];
        // Held here, so that it outlives its taps whatever the game does with it meanwhile.
        const std::shared_ptr<Expedition> expedition = game.expeditionManager.AllExpeditions().at(*chosen);
        const bool isDone = SendOut(hands, *expedition);
        // A site that has gone may come back and go again within the visit.
        const auto& expeditions = hands.Game().expeditionManager.AllExpeditions();
        if (const auto sent = expeditions.find(*chosen);
            sent != expeditions.end() && sent->second->IsInProgress()) {
            _steps.erase(*chosen);
            ++_sent[*chosen];
        }
        return isDone;
    }

private:
    std::optional<std::string> Choose(const GlobalLogicInstaller& game) const {
        const auto& expeditions = game.expeditionManager.AllExpeditions();
        const auto isLeft = [&](const std::string& id) {
            const auto steps = _steps.find(id);
            return steps == _steps.end() || steps->second <= MOST_STEPS;
        };
        for (const int rank : {0, 1}) {
            if (_isFogOnly && rank > 0) break;
            for (const auto& [id, expedition] : expeditions) {
                const bool isSite = game.expeditionManager.ExpeditionSites().contains(id);
                const int itsRank = id.find("CLEARFOG") != std::string::npos ? 0 : 1;
                if (!isSite && itsRank == rank && isLeft(id) && CanSend(game, *expedition)) return id;
            }
        }
        if (_isFogOnly) return std::nullopt;
        // The sites in turn: one that brings what is wanted first (clay for a pot of ink that a story asks
        // for), and of the rest the one sent least.
        const std::vector<ItemAmount> wants = Needs(game);
        const int nectarKept = NectarKept(game);
        std::optional<std::string> chosen;
        std::pair<bool, int> best;
        for (const auto& [id, site] : game.expeditionManager.ExpeditionSites()) {
            if (!expeditions.contains(id) || !isLeft(id) || !CanSend(game, *site)) continue;
            const bool bringsWanted = std::ranges::any_of(site->RewardItems(), [&](const ItemAmount& reward) {
                return Missing(game, wants, reward.ItemID) > 0;
            });
            // While a ruin waits on nectar alone, a site that brings nothing wanted is not paid for.
            const int spent = NectarIn(site->CostItems());
            if (!bringsWanted && spent > 0 && game.inventory.GetAmount("ITEM_NECTAR") - spent < nectarKept)
                continue;
            const auto sent = _sent.find(id);
            const std::pair<bool, int> rank{!bringsWanted, sent == _sent.end() ? 0 : sent->second};
            if (!chosen || rank < best) {
                chosen = id;
                best = rank;
            }
        }
        return chosen;
    }

    // Its provisions are held, and the free explorers can make it sure; or, when all of them together cannot,
    // all of them are free and have half the power it takes at least.
    static bool CanSend(const GlobalLogicInstaller& game, const Expedition& expedition) {
        if (!expedition.CanStartAndCanAfford()) return false;
        const int free = game.beeManager.GetCurrentAvaibleExplorerBeePower();
        int all = 0;
        for (const auto& [id, bee] : game.beeManager.BeesCollection()) {
            if (bee->Job() == BeeData::JOB_ID_EXPLORER) all += bee->Power();
        }
        return free >= expedition.BeePower() ||
               (all < expedition.BeePower() && free == all && 2 * all >= expedition.BeePower());
    }

    bool SendOut(Hands& hands, const Expedition& expedition) {
        const GlobalLogicInstaller& game = hands.Game();
        if (IsOpen(hands, PROGRESS_PANEL) || IsOpen(hands, COMPLETE_PANEL))
            return hands.Tap("name:CloseButton") && hands.Wait(1);
        if (!IsOpen(hands, START_PANEL)) {
            if (!ToMap(hands)) return false;
            // A marker at the map's edge may stay under the counters: its place on the map takes the tap too.
            const std::string marker = MarkerOf(expedition.ExpeditionID());
            const std::string place = "name:" + expedition.LocationID();
            // A marker at a place never looked at shows only once the place comes on the screen, which at the
            // map's edge is as near as the map drags.
            bool isReached = Reach(hands, marker);
            if (!isReached && hands.Look().Seek(place)) {
                hands.Bring(place);
                hands.Wait(1);
                isReached = Reach(hands, marker);
            }
            const bool isTapped = isReached ? hands.Tap(marker) : Reach(hands, place) && hands.Tap(place);
            if (!isTapped) return false;
            _opened = expedition.ExpeditionID();
            return WaitFor(hands, [&] { return IsOpen(hands, START_PANEL); }) && hands.Wait(1);
        }
        // A panel that this habit did not open is somebody else's.
        if (_opened != expedition.ExpeditionID()) return hands.Tap("name:CloseButton") && hands.Wait(1);

        // The strongest free explorer next.
        int assigned = 0;
        const Bee* strongest = nullptr;
        for (const auto& [id, bee] : game.beeManager.BeesCollection()) {
            if (bee->Job() != BeeData::JOB_ID_EXPLORER || bee->HasTask()) continue;
            if (hands.IsShown(fmt::format("name:\"Assigned {}\"", id))) {
                assigned += bee->Power();
            } else if (!strongest || bee->Power() > strongest->Power()) {
                strongest = bee.get();
            }
        }
        // Power enough to be sure of it, and the rest of the explorers stay for what else waits. Only a site
        // with nothing else waiting takes them for its bonus, which holds the finds that research and
        // upgrades take.
        const bool isSite = game.expeditionManager.ExpeditionSites().contains(expedition.ExpeditionID());
        const bool othersWait =
            std::ranges::any_of(game.expeditionManager.AllExpeditions(), [&](const auto& other) {
                return other.second.get() != &expedition && other.second->CanStart() &&
                       game.inventory.HasAmount(other.second->CostItems());
            });
        const int wanted = expedition.BeePower() + (isSite && !othersWait ? expedition.BeePowerBonus() : 0);
        if (assigned < wanted && strongest) {
            const std::string portrait = fmt::format("name:\"Explorer {}\"", strongest->EntityID());
            if (hands.Tap(portrait)) return hands.Wait(0.5);
        }
        if (!IsPressable(hands, "name:SendOutButton")) return hands.Tap("name:CloseButton") && false;
        hands.Tap("name:SendOutButton");
        return hands.Wait(1.5);
    }

    bool _isFogOnly;
    std::map<std::string, int> _steps;
    std::string _opened;               // the expedition whose panel this habit opened last
    std::map<std::string, int> _sent;  // runs, by site
    bool _isHome = false;              // gone back to the garden since the last expedition
};

}  // namespace

std::unique_ptr<Habit> MakeCollectHabit() {
    return std::make_unique<CollectHabit>();
}

std::unique_ptr<Habit> MakeFogStoryHabit() {
    return std::make_unique<ExpeditionHabit>(true);
}

std::unique_ptr<Habit> MakeExpeditionHabit() {
    return std::make_unique<ExpeditionHabit>(false);
}

}  // namespace Quillmere
