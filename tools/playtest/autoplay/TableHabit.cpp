#include "Habit.h"
#include "Hands.h"

namespace Quillmere {
namespace {

constexpr std::string_view HIVE = "HiveScene";
// A bundle is opened only onto a table with so many free cells.
constexpr int ROOM_FOR_A_BUNDLE = 6;
// At most so many bundles a visit, so that a tray whose taps do nothing does not hold the visit.
constexpr int BUNDLE_TAPS = 12;

std::string CellOf(const HexTile& tile) {
    return "context:" + tile.ViewContextID();
}

// The hive's table: taps the collectors when they are full, takes out what is made and merges three alike by
// dragging one onto two.
class TableHabit final : public Habit {
public:
    std::string_view Name() const override { return "table"; }

    void StartVisit(Hands&) override {
        _tried.clear();
        _bundlesTried = 0;
    }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        if (!game.hiveManager.IsHiveUnlocked()) return false;
        const std::optional<std::string> collector = FullCollector(game);
        const HexTile* made = Made(game);
        const std::optional<std::pair<std::string, std::string>> merge = Merge(game);
        const bool hasBundle = HasBundleToOpen(game);
        if (!collector && !made && !merge && !hasBundle) return false;
        if (hands.CurrentScene() != HIVE) {
            // The tutorial leads a new player into the hive when it wants them there.
            if (game.tutorialManager.IsTutorialActive()) return false;
            return hands.GoTo(HIVE);
        }

        if (collector) {
            _tried.insert(*collector);
            if (!hands.Bring(*collector)) return false;
            hands.Tap(*collector);
            return hands.Wait(2);
        }
        if (made) {
            const std::string cell = CellOf(*made);
            _tried.insert(cell);
            if (!hands.Bring(cell)) return false;
            hands.Tap(cell);
            return hands.Wait(1);
        }
        if (merge) {
            _tried.insert(merge->first + " " + merge->second);
            if (!hands.Bring(merge->second)) return false;
            hands.Drag(merge->first, merge->second);
            return hands.Wait(1.5);
        }
        // A bundle from the tray, once the table has made what it could with what is on it.
        const std::vector<Sight::Target> slots = hands.TargetsWithin("BundleTraySlot");
        ++_bundlesTried;
        const auto slot = std::ranges::find_if(slots, &Sight::Target::isEnabled);
        if (slot == slots.end()) return false;
        hands.Tap(slot->target == "name:" ? fmt::format("at:{},{}", slot->point.x, slot->point.y)
                                          : slot->target);
        return hands.Wait(1.5);
    }

private:
    // Room on the table for what a bundle holds, and a bundle waiting for it.
    bool HasBundleToOpen(const GlobalLogicInstaller& game) const {
        return !game.hiveManager.ProcessedItemBundleDataList().empty() &&
               game.mergeTableGridManager.GetEmptyCellCount() >= ROOM_FOR_A_BUNDLE &&
               _bundlesTried < BUNDLE_TAPS;
    }

    std::optional<std::string> FullCollector(const GlobalLogicInstaller& game) const {
        if (game.hiveManager.TimeLeftUntilHoneyBundleReady() <= 0 && !_tried.contains("name:HoneyCollector"))
            return "name:HoneyCollector";
        if (game.hiveManager.TimeLeftUntilSeedsBundleReady() <= 0 && !_tried.contains("name:SeedCollector"))
            return "name:SeedCollector";
        return std::nullopt;
    }

    const HexTile* Made(const GlobalLogicInstaller& game) const {
        for (const auto& tile : game.mergeTableGridManager.AllHexTiles()) {
            if (tile->IsEmpty() || !game.mergeTableHelper.IsItemCollectable(tile->ItemID())) continue;
            if (!_tried.contains(CellOf(*tile))) return tile.get();
        }
        return nullptr;
    }

    // A drag of one item onto a like one that makes a merge.
    std::optional<std::pair<std::string, std::string>> Merge(const GlobalLogicInstaller& game) const {
        const auto& tiles = game.mergeTableGridManager.AllHexTiles();
        for (const auto& from : tiles) {
            if (from->IsEmpty()) continue;
            for (const auto& to : tiles) {
                if (to == from || !to->IsUnlocked() || to->ItemID() != from->ItemID()) continue;
                const auto merge =
                    game.mergeTableGridManager.CalculateMerge(from->HexCoordinates(), to->HexCoordinates());
                if (!merge || !merge->HasMerge()) continue;
                std::pair drag(CellOf(*from), CellOf(*to));
                if (!_tried.contains(drag.first + " " + drag.second)) return drag;
            }
        }
        return std::nullopt;
    }

    std::set<std::string, std::less<>> _tried;
    int _bundlesTried = 0;
};

}  // namespace

std::unique_ptr<Habit> MakeTableHabit() {
    return std::make_unique<TableHabit>();
}

}  // namespace Quillmere
