/*
 * Holds the cells of the merge table and works out, previews and carries out the player's actions
 * on them. The Calculate methods return a command and leave the table as it is, PredictOperation
 * turns an operation into item movements, and ExecuteCommand applies it. Merging and the search
 * for free cells share Spread, a walk over unlocked neighbours. A merge is stored as just its two
 * end positions, so its cluster is found anew at each step, from the table as it then stands.
 */
#include "hive/merge/MergeTableGrid.h"

#include "engine/platform/Random.h"
#include "garden/bees/BeeManager.h"
#include "hive/bundles/HiveManager.h"
#include "hive/merge/MergeTableHelper.h"
#include "shell/device/AnalyticsManager.h"

namespace Quillmere {
namespace {

constexpr int PERFECT_MERGE_TILE_COUNT = 5;

using Offsets = std::array<HexCoordinates, 6>;
// Every second row is shifted by half a cell, so the neighbours in the rows above and below depend
// on the row. From (2, 2) they lie at X 1 and 2, from (2, 3) at X 2 and 3. The order of the
// entries counts too: it decides which free neighbour is taken first.
constexpr Offsets TILE_NEIGHBOURS_EVEN{{{0, 1}, {1, 0}, {-1, -1}, {0, -1}, {-1, 0}, {-1, 1}}};
constexpr Offsets TILE_NEIGHBOURS_ODD{{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {1, 1}}};

// Keeps the order of the tiles it is given, which the callers use as an order of preference.
// Locked cells are left out even though they hold no item.
std::vector<HexCoordinates> EmptyPositionsAmong(const auto& tiles) {
    std::vector<HexCoordinates> positions;
    for (const auto& tile : tiles) {
        if (tile->CanTakeItem()) positions.push_back(tile->HexCoordinates());
    }
    return positions;
}

}  // namespace

MergeTableGrid::MergeTableGrid(HiveManager& hiveManager, const MergeTableHelper& mergeTableHelper,
                               AnalyticsManager& analyticsManager, BeeManager& beeManager, Random& random,
                               Log& log)
    : _hiveManager(hiveManager),
      _mergeTableHelper(mergeTableHelper),
      _analyticsManager(analyticsManager),
      _beeManager(beeManager),
      _random(random),
      _log(log) {}

// The lookup gives a reference to its slot, null for a new position, which is then filled with the
// new tile. A second call for the same position returns the existing tile with its item.
HexTile& MergeTableGrid::AddTile(HexCoordinates position) {
    HexTile*& tile = _tileLookup[position];
    if (!tile) tile = _allHexTiles.emplace_back(std::make_shared<HexTile>(position)).get();
    return *tile;
}

// The lookup holds bare pointers into _allHexTiles, so the two must be emptied together.
void MergeTableGrid::RemoveAllTiles() {
    _tileLookup.clear();
    _allHexTiles.clear();
}

HexTile* MergeTableGrid::GetElementAtIndex(HexCoordinates position) const {
    const auto found = _tileLookup.find(position);
    return found == _tileLookup.end() ? nullptr : found->second;
}

HexTile& MergeTableGrid::TileAt(HexCoordinates position) const {
    if (HexTile* tile = GetElementAtIndex(position)) return *tile;
    throw ArgumentError("No hex tile found at position {}", position.ToString());
}

// A negative odd row gives -1 here, not 1, so the test is against 0 to keep such rows odd.
const Offsets& MergeTableGrid::TileNeighbours(int z) {
    return z % 2 == 0 ? TILE_NEIGHBOURS_EVEN : TILE_NEIGHBOURS_ODD;
}

std::vector<HexTile*> MergeTableGrid::GetNeighbours(HexCoordinates position) const {
    std::vector<HexTile*> neighbours;
    for (const auto& [dX, dZ] : TileNeighbours(position.Z)) {
        if (HexTile* tile = GetElementAtIndex({position.X + dX, position.Z + dZ})) neighbours.push_back(tile);
    }
    return neighbours;
}

// Walks outward from the start, breadth first, so the result is ordered by steps from it. A start
// that is locked or refused gives an empty list, and locked cells are never crossed. The list is
// also the queue: it grows during the loop, which is why the loop uses an index and not iterators.
template <class Predicate>
std::vector<HexTile*> MergeTableGrid::Spread(HexTile& start, Predicate canEnter) const {
    std::vector<HexTile*> reached;
    const auto visit = [&](HexTile* tile) {
        if (tile->IsUnlocked() && canEnter(*tile) && std::ranges::find(reached, tile) == reached.end())
            reached.push_back(tile);
    };
    visit(&start);
    for (std::size_t next = 0; next < reached.size(); ++next)
        std::ranges::for_each(GetNeighbours(reached[next]->HexCoordinates()), visit);
    return reached;
}

std::vector<HexCoordinates> MergeTableGrid::GetAdjacentEmptyPositions(HexCoordinates targetPosition) const {
    return EmptyPositionsAmong(GetNeighbours(TileAt(targetPosition).HexCoordinates()));
}

std::vector<HexCoordinates> MergeTableGrid::GetAllEmptyPositions() const {
    return EmptyPositionsAmong(_allHexTiles);
}

// Free cells reachable from the target, nearest first, beginning with the target itself if it is
// free. Occupied cells are passed through but not returned. With a count of 2 and an occupied
// target that has three free neighbours, the first two in neighbour order come back. A count of 0
// or less sets no limit.
std::vector<HexCoordinates> MergeTableGrid::GetClosestEmptyPositions(int count,
                                                                     HexCoordinates targetPosition) const {
    auto positions = EmptyPositionsAmong(Spread(TileAt(targetPosition), [](const HexTile&) { return true; }));
    if (count > 0 && count < std::ssize(positions)) positions.resize(count);
    return positions;
}

bool MergeTableGrid::HasAnyCollectableItems() const {
    return std::ranges::any_of(_allHexTiles, [this](const auto& tile) {
        return _mergeTableHelper.IsItemCollectable(tile->ItemID());
    });
}

// An empty ID matches every cell without an item, locked ones included.
int MergeTableGrid::GetItemCount(const std::string& itemID) const {
    if (itemID.empty()) _log.Warning("Searching for empty or null itemIDs might not behave correctly");
    return static_cast<int>(std::ranges::count(_allHexTiles, itemID, &HexTile::ItemID));
}

MergeTableCommand MergeTableGrid::CalculateMove(HexCoordinates origin, HexCoordinates destination) const {
    if (!GetElementAtIndex(origin)) throw ArgumentError("No hex tile at origin ({}, {})", origin.X, origin.Z);
    const HexTile* destinationTile = GetElementAtIndex(destination);
    if (!destinationTile)
        throw ArgumentError("No hex tile at destination ({}, {})", destination.X, destination.Z);

    const Operation move = MergeTableCommand::BuildMoveOperation(origin, destination);
    // A free destination takes the item directly. If it is occupied, its item moves to the first
    // free neighbour, and if there is none the two items change places.
    if (destinationTile->IsEmpty()) return {{move}};
    const std::vector<HexCoordinates> room = GetAdjacentEmptyPositions(destination);
    if (room.empty()) return {{MergeTableCommand::BuildSwapOperation(origin, destination)}};
    // The displaced item has to leave first. In the other order the second step would carry off
    // the item that had just been dropped.
    return {{MergeTableCommand::BuildMoveOperation(destination, room.front()), move}};
}

std::optional<MergeTableCommand> MergeTableGrid::CalculateClear(HexCoordinates target) const {
    const HexTile* tile = GetElementAtIndex(target);
    // A missing or locked cell is a caller's error, while an empty one simply gives no command.
    if (!tile || !tile->IsUnlocked()) throw ArgumentError("Hex Tile ({}, {})", target.X, target.Z);
    if (tile->IsEmpty()) return std::nullopt;
    return MergeTableCommand{{MergeTableCommand::BuildClearOperation(target)}};
}

std::optional<MergeTableCommand> MergeTableGrid::CalculateMerge(HexCoordinates origin,
                                                                HexCoordinates destination) const {
    if (MergeCluster(origin, destination).empty()) return std::nullopt;
    return MergeTableCommand{{MergeTableCommand::BuildMergeOperation(origin, destination)}};
}

// Gathers the cells connected to the destination that hold the origin's item. The origin is kept
// out of the walk and put in front afterwards, so it need not touch the others and is not counted
// twice. Dropping an item on its own cell gives an empty cluster, because the walk refuses its
// start.
std::vector<HexTile*> MergeTableGrid::CalculateMatchCluster(HexTile& originTile,
                                                            HexTile& destinationTile) const {
    if (!originTile.IsUnlocked()) return {};
    std::vector<HexTile*> cluster = Spread(destinationTile, [&originTile](const HexTile& tile) {
        return &tile != &originTile && tile.DoesMatch(originTile);
    });
    if (!cluster.empty()) cluster.insert(cluster.begin(), &originTile);
    return cluster;
}

// Returns either a cluster large enough to merge or an empty list, so callers need only test for
// empty.
std::vector<HexTile*> MergeTableGrid::MergeCluster(HexCoordinates origin, HexCoordinates destination) const {
    HexTile* originTile = GetElementAtIndex(origin);
    HexTile* destinationTile = GetElementAtIndex(destination);
    if (!originTile || !destinationTile || !_mergeTableHelper.IsItemMergeable(originTile->ItemID()))
        return {};

    std::vector<HexTile*> cluster = CalculateMatchCluster(*originTile, *destinationTile);
    if (std::ssize(cluster) < MIN_MERGE_TILE_COUNT) return {};
    return cluster;
}

// Each full five gives two results; what is left over gives one per MIN_MERGE_TILE_COUNT, and the
// rest stay as old items. Ten items give four results and no remainder.
MergeTableGrid::ItemsFromMerge MergeTableGrid::CalculaterNumberItemsThatComeFromMerge(int numItems) {
    const int rest = numItems % PERFECT_MERGE_TILE_COUNT;
    return {2 * (numItems / PERFECT_MERGE_TILE_COUNT) + rest / MIN_MERGE_TILE_COUNT,
            rest % MIN_MERGE_TILE_COUNT};
}

// Changes nothing on the table. A merge gives one record per cell of its cluster, including one
// from the target to itself; the new items and the remainder are not predicted. A merge that is no
// longer possible gives no records.
std::vector<HexTileChangeRecord> MergeTableGrid::PredictOperation(const Operation& operation) const {
    const glm::ivec2 origin = operation.Origin.GridPosition();
    const glm::ivec2 target = operation.Target.GridPosition();
    std::vector<HexTileChangeRecord> changes;
    switch (operation.OperationType) {
        case MergeTableCommand::Swap: changes = {{origin, target}, {target, origin}}; break;
        case MergeTableCommand::Move: changes.emplace_back(origin, target); break;
        case MergeTableCommand::Clear:
            changes.emplace_back(target, HexTileChangeRecord::INVALID_GRID_POSITION);
            break;
        case MergeTableCommand::Merge:
            for (const HexTile* tile : MergeCluster(origin, target))
                changes.emplace_back(tile->GridPosition(), target);
    }
    return changes;
}

void MergeTableGrid::ExecuteCommand(const MergeTableCommand& command) {
    for (const Operation& operation : command.Operations) ExecuteOperation(operation);
}

void MergeTableGrid::ExecuteOperation(const Operation& operation) {
    HexTile& target = TileAt(operation.Target);
    switch (operation.OperationType) {
        // A move exchanges too: another finger may have filled its target since it was worked out.
        case MergeTableCommand::Move:
        case MergeTableCommand::Swap: {
            HexTile& origin = TileAt(operation.Origin);
            // This must be a copy, since the next line overwrites the target's item. Listeners on
            // the target run before the origin is written, so at that moment both cells hold the
            // same item.
            const std::string displaced = target.ItemID();
            target.SetItemID(origin.ItemID());
            return origin.SetItemID(displaced);
        }
        case MergeTableCommand::Clear: return target.SetItemID({});
        case MergeTableCommand::Merge: return ExecuteMerge(operation.Origin, operation.Target);
    }
}

void MergeTableGrid::ExecuteMerge(HexCoordinates origin, HexCoordinates target) {
    // The table may have changed since the command was made, so the cluster is worked out again
    // and a merge that no longer holds is dropped quietly.
    const std::vector<HexTile*> cluster = MergeCluster(origin, target);
    if (cluster.empty()) return;

    // A copy again, because clearing the tiles below would empty a reference to it.
    const std::string itemID = cluster.front()->ItemID();
    const std::string resultID = _hiveManager.GetMergeResultItemID(itemID);
    // Thrown before any tile is cleared, so a failure here costs the player no items.
    if (resultID.empty()) throw Error("No valid merge result for item {}", itemID);

    const int clusterSize = static_cast<int>(cluster.size());
    const auto [numNewItems, numRemainingOldItems] = CalculaterNumberItemsThatComeFromMerge(clusterSize);
    // Clearing comes before placing, so the merged cells, the target first, are free for the
    // results.
    for (HexTile* tile : cluster) tile->SetItemID({});
    CountMergeChores(itemID, clusterSize, numNewItems > 1);

    int unplaced = AddItems(resultID, numNewItems, target, MergeTableItemOrigin::MergeResult);
    // The random cell may lie in a section that is cut off and nearly full. The merge itself has made room.
    const int left = AddItems(itemID, numRemainingOldItems, MergeTableItemOrigin::MergeRemainder);
    unplaced += AddItems(itemID, left, target, MergeTableItemOrigin::MergeRemainder);
    if (unplaced > 0) _log.Error("A merge had a nonzero item remainder!");
    _analyticsManager.LogEvent("MergeItemMerged", {{"MergeResultItemID", resultID}});
}

// A merge of five that yields two results adds 1 under PERFECT and 5 under the item's own ID.
void MergeTableGrid::CountMergeChores(const std::string& itemID, int clusterSize, bool isPerfect) {
    const auto count = [this](std::string_view detailArg, int amount) {
        _beeManager.IncrementBeeChore(BeeManager::BEE_CRAFTER_01, BeeManager::BEE_CHOREID_MERGE_ITEM,
                                      detailArg, amount);
    };
    if (isPerfect) count("PERFECT", 1);
    count("", clusterSize);
    count(itemID, clusterSize);
}

// Returns how many items found no place, 0 if all did. The early return is needed because
// GetClosestEmptyPositions would take a count of 0 as no limit and fill every free cell in reach.
int MergeTableGrid::AddItems(const std::string& itemID, int count, HexCoordinates targetPosition,
                             MergeTableItemOrigin origin) {
    if (count <= 0) return 0;
    for (const HexCoordinates position : GetClosestEmptyPositions(count, targetPosition)) {
        HexTile& tile = TileAt(position);
        tile.SetItemID(itemID);
        // Raised after the item is set, so listeners already find it on the tile.
        tile.MarkItemAsNewToTable(origin);
        --count;
    }
    return count;
}

// Picks a random free cell and fills outward from there, so the items stay close together. On a
// full table it returns the whole count, as there is no cell to pick.
int MergeTableGrid::AddItems(const std::string& itemID, int count, MergeTableItemOrigin origin) {
    const std::vector<HexCoordinates> room = GetAllEmptyPositions();
    if (room.empty()) return count;
    return AddItems(itemID, count, room[_random.Range(0, static_cast<int>(room.size()))], origin);
}

}  // namespace Quillmere
