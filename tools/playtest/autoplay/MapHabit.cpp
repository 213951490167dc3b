#include "Habit.h"
#include "Wants.h"

namespace Quillmere {
namespace {

constexpr std::string_view REBUILD = "text:\"Rebuild\"";
// A ruin that has not been rebuilt after so many steps is left for the next visit.
constexpr int MOST_STEPS = 8;

// The map: looked at when there is news on it, and a found ruin whose cost is held is rebuilt from its card.
// (A section's fog story goes out with the expeditions, first of all of them.)
class MapHabit final : public Habit {
public:
    std::string_view Name() const override { return "rebuilding"; }

    void StartVisit(Hands&) override {
        _steps.clear();
        _hasLooked = false;
    }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        // Once a visit the map is looked at when its button says there is news: a section's token opens its
        // section only once the map shows it.
        if (!_hasLooked && HasNews(game)) {
            _hasLooked = true;
            if (hands.CurrentScene() != "OverworldScene") return ToMap(hands) && hands.Wait(2);
        }
        const std::optional<std::string> building = Choose(game);
        if (!building) return false;
        ++_steps[*building];
        if (hands.CurrentScene() == "OverworldScene" && IsPressable(hands, REBUILD)) {
            hands.Tap(REBUILD);
            WaitFor(hands, [&] { return game.overworldManager.IsBuildingRebuilt(*building); }, 10);
            return hands.Wait(1);
        }
        if (!ToMap(hands)) return false;
        const std::string target = "name:" + *building;
        if (!Reach(hands, target) || !hands.Tap(target)) return false;
        return WaitFor(hands, [&] { return hands.IsShown(REBUILD); }, 3) || hands.Wait(1);
    }

private:
    static bool HasNews(const GlobalLogicInstaller& game) {
        const OverworldManager& map = game.overworldManager;
        const auto sections = map.GetUnlockedSectionInfo();
        const bool isUnopened = std::ranges::any_of(sections, [&](const auto& section) {
            return !map.IsOverworldSectionUnlocked(section.SectionID);
        });
        return isUnopened || map.DoesRequireAttention() || game.expeditionManager.DoesRequireAttention() ||
               game.forestFriendManager.DoesRequireAttention();
    }

    std::optional<std::string> Choose(const GlobalLogicInstaller& game) const {
        for (const std::string& building : game.overworldManager.GetDiscoveredUnbuiltBuildings()) {
            const auto steps = _steps.find(building);
            if (steps != _steps.end() && steps->second > MOST_STEPS) continue;
            if (game.inventory.HasAmount(game.dataStore.OverworldBuildingData().Get(building).RebuildCost))
                return building;
        }
        return std::nullopt;
    }

    std::map<std::string, int> _steps;
    bool _hasLooked = false;
};

}  // namespace

std::unique_ptr<Habit> MakeMapHabit() {
    return std::make_unique<MapHabit>();
}

}  // namespace Quillmere
