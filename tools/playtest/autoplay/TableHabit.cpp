#include "Habit.h"
#include "Hands.h"

namespace Quillmere {
namespace {

constexpr std::string_view HIVE = "HiveScene";
// A bundle is opened only onto a table with so many free cells.
constexpr int ROOM_FOR_A_BUNDLE = 6;
// At most so many bundles a visit, so that a tray whose taps do nothing does not hold the visit.
constexpr int BUNDLE_TAPS = 12;
// A collector is tapped again while what it holds goes on the table, up to so often a visit.
constexpr int COLLECTOR_TAPS = 8;
// At most so many items are sold a visit to make room.
constexpr int CLEARS = 6;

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
        _collectorTaps.clear();
        _clears = 0;
    }

    bool Act(Hands& hands) override {
        const GlobalLogicInstaller& game = hands.Game();
        if (!game.hiveManager.IsHiveUnlocked()) return false;
        const std::optional<std::string> collector = FullCollector(game);
        const HexTile* made = Made(game);
        const std::optional<std::pair<std::string, std::string>> merge = Merge(game);
        const bool hasBundle = HasBundleToOpen(game);
        const std::optional<std::pair<std::string, std::string>> gathering = Gathering(game);
        const std::optional<std::pair<std::string, std::string>> clearing = Clearing(game);
        if (!collector && !made && !merge && !hasBundle && !gathering && !clearing) return false;
        if (hands.CurrentScene() != HIVE) {
            // The tutorial leads a new player into the hive when it wants them there.
            if (game.tutorialManager.IsTutorialActive()) return false;
            return hands.GoTo(HIVE);
        }

        // What is made first, and what can be merged, to leave the collectors room.
        if (made) {
            const std::string cell = CellOf(*made);
            _tried.insert(cell);
            if (!hands.Bring(cell)) return false;
            hands.Tap(cell);
            return hands.Wait(1);
        }
        if (merge) return DragOnce(hands, *merge);
        // Three alike apart are brought together, one beside another.
        if (gathering) return DragOnce(hands, *gathering);
        if (collector) {
            ++_collectorTaps[*collector];
            if (!hands.Bring(*collector)) return false;
            hands.Tap(*collector);
            return hands.Wait(2);
        }
        // A table too full to take what the collectors hold sells the odd one out for nectar.
        if (clearing) {
            ++_clears;
            return DragOnce(hands, *clearing);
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
    bool DragOnce(Hands& hands, const std::pair<std::string, std::string>& drag) {
        _tried.insert(drag.first + " " + drag.second);
        if (!hands.Bring(drag.second)) return false;
        hands.Drag(drag.first, drag.second);
        return hands.Wait(1.5);
    }

    static std::vector<glm::ivec2> Neighbours(glm::ivec2 cell) {
        std::vector<glm::ivec2> cells;
        for (const auto& [dX, dZ] : MergeTableGrid::TileNeighbours(cell.y))
            cells.emplace_back(cell.x + dX, cell.y + dZ);
        return cells;
    }

    // A move of an item next to a like one, of a kind that has three on the table none of which merge yet.
    std::optional<std::pair<std::string, std::string>> Gathering(const GlobalLogicInstaller& game) const {
        const auto& tiles = game.mergeTableGridManager.AllHexTiles();
        std::map<std::string, std::vector<const HexTile*>> kinds;
        for (const auto& tile : tiles) {
            if (!tile->IsEmpty() && game.mergeTableHelper.IsItemMergeable(tile->ItemID()))
                kinds[tile->ItemID()].push_back(tile.get());
        }
        const auto tileAt = [&](glm::ivec2 cell) -> const HexTile* {
            const auto found =
                std::ranges::find(tiles, cell, [](const auto& tile) { return tile->GridPosition(); });
            return found == tiles.end() || !(*found)->IsUnlocked() ? nullptr : found->get();
        };
        const bool hasRoom = game.mergeTableGridManager.GetEmptyCellCount() > 0;
        for (const auto& [itemID, alike] : kinds) {
            if (alike.size() < 3) continue;
            for (const HexTile* anchor : alike) {
                for (const glm::ivec2 cell : Neighbours(anchor->GridPosition())) {
                    const HexTile* room = tileAt(cell);
                    // Into an empty cell where there is one, so that nothing else is pushed about; on a full
                    // table the other item changes places.
                    if (!room || room->ItemID() == itemID || (!room->IsEmpty() && hasRoom)) continue;
                    for (const HexTile* mover : alike) {
                        if (mover == anchor) continue;
                        const auto neighbours = Neighbours(mover->GridPosition());
                        if (std::ranges::count(neighbours, anchor->GridPosition()) > 0) continue;
                        std::pair drag(CellOf(*mover), CellOf(*room));
                        if (!_tried.contains(drag.first + " " + drag.second)) return drag;
                    }
                }
            }
        }
        return std::nullopt;
    }

    // When a collector waits and the table has no room: the clear tool onto an item that has no like one on
    // the table, the cheapest first.
    std::optional<std::pair<std::string, std::string>> Clearing(const GlobalLogicInstaller& game) const {
        const HiveManager& hive = game.hiveManager;
        const bool isWaiting = hive.TimeLeftUntilHoneyBundleReady() <= 0 ||
                               hive.TimeLeftUntilSeedsBundleReady() <= 0 ||
                               hive.HoneyProcessedItemBundleData().IsPartialyOpened ||
                               hive.SeedsProcessedItemBundleData().IsPartialyOpened;
        if (!isWaiting || _clears >= CLEARS || game.mergeTableGridManager.GetEmptyCellCount() > 0)
            return std::nullopt;
        const HexTile* cheapest = nullptr;
        for (const auto& tile : game.mergeTableGridManager.AllHexTiles()) {
            // Seed packets become seeds, and are never sold.
            const bool isSeed = tile->ItemID().find("FLOWER") != std::string::npos;
            if (tile->IsEmpty() || isSeed || game.mergeTableGridManager.GetCountForItemID(tile->ItemID()) > 1)
                continue;
            if (!game.mergeTableGridManager.CalculateClear(tile->HexCoordinates())) continue;
            const float value = game.mergeTableHelper.GetNectarValue(tile->ItemID());
            if (!cheapest || value < game.mergeTableHelper.GetNectarValue(cheapest->ItemID()))
                cheapest = tile.get();
        }
        if (!cheapest) return std::nullopt;
        std::pair drag(std::string("name:ClearTool"), CellOf(*cheapest));
        if (_tried.contains(drag.first + " " + drag.second)) return std::nullopt;
        return drag;
    }

    // Room on the table for what a bundle holds, and a bundle waiting for it.
    bool HasBundleToOpen(const GlobalLogicInstaller& game) const {
        return !game.hiveManager.ProcessedItemBundleDataList().empty() &&
               game.mergeTableGridManager.GetEmptyCellCount() >= ROOM_FOR_A_BUNDLE &&
               _bundlesTried < BUNDLE_TAPS;
    }

    // A collector that is full, or that still holds what did not fit while the table has room now.
    std::optional<std::string> FullCollector(const GlobalLogicInstaller& game) const {
        const HiveManager& hive = game.hiveManager;
        const bool hasRoom = game.mergeTableGridManager.GetEmptyCellCount() > 0;
        const auto isDue = [&](std::int64_t timeLeft, const ProcessedItemBundleData& held) {
            return timeLeft <= 0 || (held.IsPartialyOpened && !held.CurrentBundleContents.empty() && hasRoom);
        };
        const auto taps = [&](const std::string& collector) {
            const auto found = _collectorTaps.find(collector);
            return found == _collectorTaps.end() ? 0 : found->second;
        };
        for (const auto& [collector, isReady] :
             {std::pair(std::string("name:HoneyCollector"),
                        isDue(hive.TimeLeftUntilHoneyBundleReady(), hive.HoneyProcessedItemBundleData())),
              std::pair(std::string("name:SeedCollector"),
                        isDue(hive.TimeLeftUntilSeedsBundleReady(), hive.SeedsProcessedItemBundleData()))}) {
            if (isReady && taps(collector) < COLLECTOR_TAPS) return collector;
        }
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
    std::map<std::string, int, std::less<>> _collectorTaps;
    int _clears = 0;
};

}  // namespace

std::unique_ptr<Habit> MakeTableHabit() {
    return std::make_unique<TableHabit>();
}

}  // namespace Quillmere
