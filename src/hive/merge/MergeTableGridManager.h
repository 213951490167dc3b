#pragma once

#include <tsl/ordered_set.h>

#include <span>

#include "core/lifecycle/IRestartable.h"
#include "hive/merge/MergeTableGrid.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

class ItemManager;

// Owns the merge table, and is the way to it for views and other services.
//
// Only the hive scene knows the table's shape. Until it has called InitialiseGrid the table has no cells, and
// the saved items and the unlocks wait.
class MergeTableGridManager final : public IRestartable {
public:
    // The cells of each section, by the ID of the upgrade token that unlocks it.
    using ExpansionGroups = std::map<std::string, std::vector<glm::ivec2>>;

    Event<> OnMergeCommitted;  // the results are on the table by then
    Event<> OnItemCollected;

    MergeTableGridManager(ItemManager& itemManager, const MergeTableHelper& mergeTableHelper,
                          HapticFeedbackManager& hapticFeedbackManager, HiveManager& hiveManager,
                          AnalyticsManager& analyticsManager, BeeManager& beeManager, Random& random,
                          Log& log);

    void SetupFromSaveData(const MergeTableManagerSaveData& saveData) { _pendingSaveData = saveData; }
    // A table that has not been built since the load is written back as it was read.
    MergeTableManagerSaveData GetSaveData() const;
    void Restart() override;

    bool GridInitPending() const { return _pendingSaveData.has_value(); }
    // Only the first call after a load does anything.
    void InitialiseGrid(std::span<const glm::ivec2> gridPositions, ExpansionGroups expansionGroups);
    void UnlockMergeTableSection(const std::string& sectionID);

    const MergeTableGrid::Tiles& AllHexTiles() const { return _tableGrid.AllHexTiles(); }
    bool HasAnyCollectableItems() const { return _tableGrid.HasAnyCollectableItems(); }
    int GetEmptyCellCount() const { return static_cast<int>(_tableGrid.GetAllEmptyPositions().size()); }
    int GetCountForItemID(const std::string& itemID) const { return _tableGrid.GetItemCount(itemID); }

    bool IsItemAtPosition(HexCoordinates gridPosition) const {
        return GetItemAtIndex(gridPosition).has_value();
    }
    // None for an empty cell, and off the table.
    std::optional<std::string> GetItemAtIndex(HexCoordinates gridPosition) const;
    std::string GetViewContextIDAtIndex(HexCoordinates gridPosition) const;

    bool CanMoveHexTile(HexCoordinates start, HexCoordinates end) const;
    std::optional<MergeTableCommand> CalculateMove(HexCoordinates start, HexCoordinates end) const;
    std::optional<MergeTableCommand> CalculateMerge(HexCoordinates start, HexCoordinates end) const {
        return _tableGrid.CalculateMerge(start, end);
    }
    // None unless the item is worth a nectar or more. Throws for a locked cell, and off the table.
    std::optional<MergeTableCommand> CalculateClear(HexCoordinates gridPosition) const;
    std::vector<HexTileChangeRecord> PredictOperation(const MergeTableGrid::Operation& operation) const {
        return _tableGrid.PredictOperation(operation);
    }
    void ExecuteCommand(const MergeTableCommand& command);

    // Returns how many found no room.
    int AddItems(const std::string& itemID, int count, MergeTableItemOrigin origin) {
        return _tableGrid.AddItems(itemID, count, origin);
    }
    // Does nothing unless the item is collectable. Throws for a locked cell, and off the table.
    void CollectItem(HexCoordinates coordinates);

private:
    HexTile& TileAt(HexCoordinates position) const;

    ItemManager& _itemManager;
    const MergeTableHelper& _mergeTableHelper;
    HapticFeedbackManager& _hapticFeedbackManager;
    HiveManager& _hiveManager;
    AnalyticsManager& _analyticsManager;

    MergeTableGrid _tableGrid;
    std::optional<MergeTableManagerSaveData> _pendingSaveData;
    std::optional<ExpansionGroups> _mergeTableExpansionGroups;
    tsl::ordered_set<std::string> _pendingUnlocks;
};

}  // namespace Quillmere
