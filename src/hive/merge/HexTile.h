#pragma once

#include <string>

#include "engine/base/Event.h"
#include "hive/merge/HexCoordinates.h"
#include "hive/merge/MergeTableManagerSaveData.h"

namespace Quillmere {

enum class MergeTableItemOrigin { Unknown, MergeResult, MergeRemainder, Bundle };

// One cell of the merge table and the item on it. A locked cell is not shown and takes part in nothing.
class HexTile {
public:
    Event<> OnHexTileUpdated;  // after every write of the item, and every unlock
    Event<MergeTableItemOrigin> OnItemNewToTable;

    explicit HexTile(Quillmere::HexCoordinates coordinates) : _coordinates(coordinates) {}

    HexTileSaveData GetSaveData() const { return {_itemID, GridPosition()}; }

    Quillmere::HexCoordinates HexCoordinates() const { return _coordinates; }
    glm::ivec2 GridPosition() const { return _coordinates.GridPosition(); }
    std::string ViewContextID() const { return fmt::format("MergeTableCell({})", _coordinates.ToString()); }

    const std::string& ItemID() const { return _itemID; }
    void SetItemID(std::string itemID) {
        _itemID = std::move(itemID);
        OnHexTileUpdated.Raise();
    }
    void MarkItemAsNewToTable(MergeTableItemOrigin origin) const { OnItemNewToTable.Raise(origin); }
    bool IsEmpty() const { return _itemID.empty(); }
    bool CanTakeItem() const { return _isUnlocked && IsEmpty(); }
    bool DoesMatch(const HexTile& otherTile) const { return _itemID == otherTile._itemID; }

    bool IsUnlocked() const { return _isUnlocked; }
    void Unlock() {
        _isUnlocked = true;
        OnHexTileUpdated.Raise();
    }

private:
    Quillmere::HexCoordinates _coordinates;
    std::string _itemID;
    bool _isUnlocked = false;
};

}  // namespace Quillmere
