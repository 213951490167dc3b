/*
 * Stands between the merge table's grid and its callers: it builds the cells, checks what may be
 * moved or cleared, and raises the events that follow a merge or a collected item. Loaded save
 * data waits in _pendingSaveData until InitialiseGrid turns it into tiles, and unlocks wait in
 * _pendingUnlocks until the sections are known. The Calculate methods change nothing and hand back
 * a command, which takes effect when it goes to ExecuteCommand.
 */
#include "hive/merge/MergeTableGridManager.h"

#include "core/items/ItemManager.h"
#include "hive/bundles/HiveManager.h"
#include "hive/merge/MergeTableHelper.h"
#include "shell/device/AnalyticsManager.h"

namespace Quillmere {

MergeTableGridManager::MergeTableGridManager(ItemManager& itemManager,
                                             const MergeTableHelper& mergeTableHelper,
                                             HapticFeedbackManager& hapticFeedbackManager,
                                             HiveManager& hiveManager, AnalyticsManager& analyticsManager,
                                             BeeManager& beeManager, Random& random, Log& log)
    : _itemManager(itemManager),
      _mergeTableHelper(mergeTableHelper),
      _hapticFeedbackManager(hapticFeedbackManager),
      _hiveManager(hiveManager),
      _analyticsManager(analyticsManager),
      _tableGrid(hiveManager, mergeTableHelper, analyticsManager, beeManager, random, log) {}

MergeTableManagerSaveData MergeTableGridManager::GetSaveData() const {
    // Until InitialiseGrid has run after a load the grid has no tiles, so reading it here would
    // write an empty table over the player's saved items.
    if (_pendingSaveData) return *_pendingSaveData;
    MergeTableManagerSaveData saveData;
    for (const auto& tile : AllHexTiles()) saveData.AllHexTiles.push_back(tile->GetSaveData());
    return saveData;
}

// After this, InitialiseGrid does nothing until SetupFromSaveData has supplied a save again, if
// only an empty one.
void MergeTableGridManager::Restart() {
    _tableGrid.RemoveAllTiles();
    _pendingSaveData.reset();
    _mergeTableExpansionGroups.reset();
    _pendingUnlocks.clear();
    OnMergeCommitted.Clear();
}

void MergeTableGridManager::InitialiseGrid(std::span<const glm::ivec2> gridPositions,
                                           ExpansionGroups expansionGroups) {
    if (!GridInitPending()) return;

    // The saved cells come first and bring their items. A cell that gridPositions names again
    // below gets its existing tile back from AddTile and keeps what it holds.
    for (const HexTileSaveData& saved : _pendingSaveData->AllHexTiles) {
        HexTile& tile = _tableGrid.AddTile(saved.GridPosition);
        // Where a save repeats a cell, an empty record does not take the item away.
        if (!saved.ItemID.empty()) tile.SetItemID(saved.ItemID);
    }
    // The table may have grown since the save was written.
    for (const glm::ivec2 position : gridPositions) _tableGrid.AddTile(position);
    // From here on GetSaveData reads the live tiles.
    _pendingSaveData.reset();

    // The groups must be in place before the loop below, since UnlockMergeTableSection would
    // otherwise put each section straight back into _pendingUnlocks.
    _mergeTableExpansionGroups = std::move(expansionGroups);
    for (const std::string& sectionID : std::exchange(_pendingUnlocks, {}))
        UnlockMergeTableSection(sectionID);
}

// Unlocks the cells of one section, or notes the section down when the groups have not arrived. An
// ID that waits is not checked until InitialiseGrid replays it, so an unknown one throws
// KeyNotFoundError there.
void MergeTableGridManager::UnlockMergeTableSection(const std::string& sectionID) {
    // The hive learns of the unlock at once, even while the cells themselves have to wait.
    _hiveManager.SetMergeTableUnlocked(true);
    if (!_mergeTableExpansionGroups) {
        _pendingUnlocks.insert(sectionID);
        return;
    }
    if (!_mergeTableExpansionGroups->contains(sectionID)) throw KeyNotFoundError(sectionID);
    for (const glm::ivec2 cell : _mergeTableExpansionGroups->at(sectionID)) {
        // Each cell of a group must be among the tiles built from the save or from gridPositions.
        HexTile* tile = _tableGrid.GetElementAtIndex(cell);
        if (!tile) throw Error("HexTile {}, {} is null somehow!", cell.x, cell.y);
        tile->Unlock();
    }
}

std::optional<std::string> MergeTableGridManager::GetItemAtIndex(HexCoordinates gridPosition) const {
    const HexTile* tile = _tableGrid.GetElementAtIndex(gridPosition);
    if (!tile || tile->IsEmpty()) return std::nullopt;
    return tile->ItemID();
}

// Throws off the table, through TileAt, where GetItemAtIndex answers with none.
std::string MergeTableGridManager::GetViewContextIDAtIndex(HexCoordinates gridPosition) const {
    return TileAt(gridPosition).ViewContextID();
}

// Asks only about the cells: two different ones, both on the table and unlocked. Whether start
// holds an item is not looked at.
bool MergeTableGridManager::CanMoveHexTile(HexCoordinates start, HexCoordinates end) const {
    const auto isUnlocked = [this](HexCoordinates position) {
        const HexTile* tile = _tableGrid.GetElementAtIndex(position);
        return tile && tile->IsUnlocked();
    };
    return start != end && isUnlocked(start) && isUnlocked(end);
}

std::optional<MergeTableCommand> MergeTableGridManager::CalculateMove(HexCoordinates start,
                                                                      HexCoordinates end) const {
    if (!CanMoveHexTile(start, end)) return std::nullopt;
    return _tableGrid.CalculateMove(start, end);
}

std::optional<MergeTableCommand> MergeTableGridManager::CalculateClear(HexCoordinates gridPosition) const {
    const std::optional<MergeTableCommand> command = _tableGrid.CalculateClear(gridPosition);
    // The value can be a fraction, so an item worth 0.9 nectar is refused and one worth exactly 1
    // passes.
    if (_mergeTableHelper.GetNectarValue(TileAt(gridPosition).ItemID()) < 1) return std::nullopt;
    return command;
}

void MergeTableGridManager::ExecuteCommand(const MergeTableCommand& command) {
    _tableGrid.ExecuteCommand(command);
    if (command.HasMerge()) OnMergeCommitted.Raise();
}

void MergeTableGridManager::CollectItem(HexCoordinates coordinates) {
    HexTile& tile = TileAt(coordinates);
    if (!tile.IsUnlocked()) throw ArgumentError("Hex Tile ({}, {}) is locked", coordinates.X, coordinates.Z);
    const std::string itemID = tile.ItemID();
    if (!_mergeTableHelper.IsItemCollectable(itemID)) return;

    _hapticFeedbackManager.PlayHapticPatternPreset(HapticPreset::MediumImpact);
    _itemManager.AddAmount(itemID, 1, tile.ViewContextID());
    _analyticsManager.LogEvent("MergeItemCollected", {{"ItemID", itemID}});
    // The cell is emptied before the event is raised, so a listener that asks
    // HasAnyCollectableItems no longer finds this item.
    tile.SetItemID({});
    OnItemCollected.Raise();
}

HexTile& MergeTableGridManager::TileAt(HexCoordinates position) const {
    if (HexTile* tile = _tableGrid.GetElementAtIndex(position)) return *tile;
    throw ArgumentError("Hex Tile ({}, {}) is null", position.X, position.Z);
}

}  // namespace Quillmere
