#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/wiring/Forward.h"
#include "engine/base/Log.h"
#include "hive/merge/HexTile.h"
#include "hive/merge/MergeTableCommand.h"

namespace Quillmere {

class BeeManager;
class HiveManager;
class MergeTableHelper;
class Random;

// The merge table's board: its cells, and the rules by which items move, merge and are placed on them.
class MergeTableGrid {
public:
    using Tiles = std::vector<std::shared_ptr<HexTile>>;
    using Operation = MergeTableCommand::MergeTableOperation;

    struct ItemsFromMerge {
        int numNewItems = 0;
        int numRemainingOldItems = 0;
    };

    static constexpr int MIN_MERGE_TILE_COUNT = 3;

    MergeTableGrid(HiveManager& hiveManager, const MergeTableHelper& mergeTableHelper,
                   AnalyticsManager& analyticsManager, BeeManager& beeManager, Random& random, Log& log);

    // Oldest first.
    const Tiles& AllHexTiles() const { return _allHexTiles; }
    // The tile of that cell. A new one is empty and locked.
    HexTile& AddTile(HexCoordinates position);
    void RemoveAllTiles();
    // Null where the table has no cell.
    HexTile* GetElementAtIndex(HexCoordinates position) const;

    // The offsets from a cell of that row to its neighbours. Their order decides every tie.
    static const std::array<HexCoordinates, 6>& TileNeighbours(int z);
    std::vector<HexTile*> GetNeighbours(HexCoordinates position) const;

    // "Empty" includes unlocked in these three.
    std::vector<HexCoordinates> GetAdjacentEmptyPositions(HexCoordinates targetPosition) const;
    std::vector<HexCoordinates> GetAllEmptyPositions() const;
    // Nearest first. A count below 1 gives all that can be reached.
    std::vector<HexCoordinates> GetClosestEmptyPositions(int count, HexCoordinates targetPosition) const;

    bool HasAnyCollectableItems() const;
    int GetItemCount(const std::string& itemID) const;

    // An item in the way is pushed aside, or swapped where there is no room for that.
    MergeTableCommand CalculateMove(HexCoordinates origin, HexCoordinates destination) const;
    std::optional<MergeTableCommand> CalculateClear(HexCoordinates target) const;
    std::optional<MergeTableCommand> CalculateMerge(HexCoordinates origin, HexCoordinates destination) const;
    // The origin, then the like items that hang together with the destination without it.
    std::vector<HexTile*> CalculateMatchCluster(HexTile& originTile, HexTile& destinationTile) const;
    // Five make two, and three make one.
    static ItemsFromMerge CalculaterNumberItemsThatComeFromMerge(int numItems);

    std::vector<HexTileChangeRecord> PredictOperation(const Operation& operation) const;
    void ExecuteCommand(const MergeTableCommand& command);

    // Both return how many found no room. The second gathers them round a random empty cell.
    int AddItems(const std::string& itemID, int count, HexCoordinates targetPosition,
                 MergeTableItemOrigin origin);
    int AddItems(const std::string& itemID, int count, MergeTableItemOrigin origin);

private:
    HexTile& TileAt(HexCoordinates position) const;
    // Breadth first from `start`, over the unlocked tiles that `canEnter` accepts.
    template <class Predicate>
    std::vector<HexTile*> Spread(HexTile& start, Predicate canEnter) const;
    // What that merge would use up; empty when there is no merge.
    std::vector<HexTile*> MergeCluster(HexCoordinates origin, HexCoordinates destination) const;

    void ExecuteOperation(const Operation& operation);
    void ExecuteMerge(HexCoordinates origin, HexCoordinates target);
    void CountMergeChores(const std::string& itemID, int clusterSize, bool isPerfect);

    HiveManager& _hiveManager;
    const MergeTableHelper& _mergeTableHelper;
    AnalyticsManager& _analyticsManager;
    BeeManager& _beeManager;
    Random& _random;
    Log& _log;

    Tiles _allHexTiles;
    std::map<HexCoordinates, HexTile*> _tileLookup;
};

}  // namespace Quillmere
