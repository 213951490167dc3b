#include "Habit.h"
#include "Hands.h"

namespace Quillmere {
namespace {

constexpr std::string_view HIVE = "HiveScene";

std::string CellOf(const HexTile& tile) {
    return "context:" + tile.ViewContextID();
}

// The hive's table: taps the collectors when they are full, takes out what is made and merges three alike by
// dragging one onto two.
class TableHabit final : public Habit {
public:
    std::string_view Name() const override { return "table"; }

    void StartVisit(Hands&) override { _tried.clear(); }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        if (!game.hiveManager.IsHiveUnlocked()) return false;
        const std::optional<std::string> collector = FullCollector(game);
        const HexTile* made = Made(game);
        const std::optional<std::pair<std::string, std::string>> merge = Merge(game);
        if (!collector && !made && !merge) return false;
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
        _tried.insert(merge->first + " " + merge->second);
        if (!hands.Bring(merge->second)) return false;
        hands.Drag(merge->first, merge->second);
        return hands.Wait(1.5);
    }

private:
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
};

}  // namespace

std::unique_ptr<Habit> MakeTableHabit() {
    return std::make_unique<TableHabit>();
}

}  // namespace Quillmere
