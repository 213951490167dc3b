#pragma once

#include <tsl/ordered_set.h>

#include "engine/render/TileLayer.h"
#include "engine/scene/Scope.h"
#include "hive/merge/MergeTableGridManager.h"
#include "hive/merge/view/MergeTableItemView.h"
#include "shell/widgets/FloatingHelpText.h"

namespace Quillmere {

class GameCore;
class MergeTableHelper;
class ViewContextManager;

// Lays the merge table out on the hive floor: one item view per cell, and the preview of a drag.
//
// The first tile layer holds the table's cells and shows those that are open; the second names each cell's
// section by the name of the tile painted there.
class MergeTableView final : public Component {
public:
    struct ChangeRecordHash {
        std::size_t operator()(const HexTileChangeRecord& record) const {
            const auto mix = [](glm::ivec2 cell) {
                return std::hash<long long>()((long long)cell.x << 32 ^ cell.y);
            };
            return mix(record.OriginGridPosition) * 31 ^ mix(record.DestinationGridPosition);
        }
    };
    using ChangeRecords = tsl::ordered_set<HexTileChangeRecord, ChangeRecordHash>;

    void Init(MergeTableItemView::Factory& itemViewFactory, MergeTableGridManager& mergeTableGridManager,
              GameCore& gameCore, ViewContextManager& viewContextManager,
              const MergeTableHelper& mergeTableHelper,
              Named<FloatingHelpText::Factory, "MergeFailed"> mergeFailedTextFactory);

    // Only an open cell of the table answers; anywhere else is no cell at all.
    std::optional<HexCoordinates> WorldToGridPosition(glm::vec2 worldPosition) const;
    glm::vec2 GridToWorldPosition(HexCoordinates gridPosition) const;
    glm::vec2 SnapToGrid(glm::vec2 worldPosition) const;
    bool IsGridPositionValid(HexCoordinates gridPosition) const;
    bool IsPositionValid(glm::vec2 worldPosition) const {
        return WorldToGridPosition(worldPosition).has_value();
    }
    bool IsItemAtPosition(glm::vec2 worldPosition) const {
        return GetItemAtPosition(worldPosition).has_value();
    }
    std::optional<std::string> GetItemAtPosition(glm::vec2 worldPosition) const;
    void SetTileVisible(HexCoordinates tilePosition, bool visible);

    std::optional<MergeTableCommand> CalculateClear(glm::vec2 worldPosition) const;

    void DragStart(glm::vec2 startWorldPosition);
    void DragUpdate(glm::vec2 dragTarget);
    void DragTargetCellChanged(const std::optional<MergeTableCommand>& newCommand);
    // `mergeRan` tells whether the release merged anything; then the two-alike hint is not due.
    void DragEnd(glm::vec2 dragEnd, bool mergeRan);
    bool IsDragging() const { return static_cast<bool>(_currentDraggingItem); }
    void CommitTapInput(glm::vec2 worldPosition);

    void ResetAnimationsOnTiles(const ChangeRecords& tiles);
    MergeTableItemView* ItemViewAt(HexCoordinates cell) const;

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void SetupGridViews();
    MergeTableGridManager::ExpansionGroups BuildExpansionSections() const;
    MergeTableItemView* PreviewedView(const HexTileChangeRecord& record) const;

    MergeTableItemView::Factory* _itemViewFactory = nullptr;
    MergeTableGridManager* _mergeTableGridManager = nullptr;
    GameCore* _gameCore = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    const MergeTableHelper* _mergeTableHelper = nullptr;
    FloatingHelpText::Factory* _mergeFailedTextFactory = nullptr;

    Handle<TileLayer> _mergeTableDefinition;
    Handle<TileLayer> _mergeTableExpansions;
    std::string _gridViewTile;
    std::vector<glm::ivec2> _tableCells;  // as the file paints them, before any are hidden
    std::map<HexCoordinates, Handle<MergeTableItemView>> _mergeTableItemViewLookup;

    HexCoordinates _currentDragStart;
    Handle<MergeTableItemView> _currentDraggingItem;
    std::string _currentDraggingItemID;
    ChangeRecords _previousModifiedTiles;
};

}  // namespace Quillmere
