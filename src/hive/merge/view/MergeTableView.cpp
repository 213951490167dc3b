/*
 * Translates world positions into cells of the merge table, creates one item view per hex tile and
 * carries a drag from press to release. The grid and its views are built in the load callback,
 * from the cells that Start has read. A drag runs through DragStart, then DragUpdate for the
 * finger and DragTargetCellChanged for the preview, and finishes with DragEnd. These steps share
 * the dragged view, its item ID and the set of change records now being previewed.
 */
#include "hive/merge/view/MergeTableView.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "hive/merge/MergeTableHelper.h"
#include "shell/scenes/ViewContextManager.h"

namespace Quillmere {

void MergeTableView::Init(MergeTableItemView::Factory& itemViewFactory,
                          MergeTableGridManager& mergeTableGridManager, GameCore& gameCore,
                          ViewContextManager& viewContextManager, const MergeTableHelper& mergeTableHelper,
                          Named<FloatingHelpText::Factory, "MergeFailed"> mergeFailedTextFactory) {
    _itemViewFactory = &itemViewFactory;
    _mergeTableGridManager = &mergeTableGridManager;
    _gameCore = &gameCore;
    _viewContextManager = &viewContextManager;
    _mergeTableHelper = &mergeTableHelper;
    _mergeFailedTextFactory = &mergeFailedTextFactory.value;
}

void MergeTableView::ReadFields(Fields& fields) {
    fields.Require("mergeTableDefinition", _mergeTableDefinition);
    fields.Require("mergeTableExpansions", _mergeTableExpansions);
    fields.Require("gridViewTile", _gridViewTile);
}

void MergeTableView::Start() {
    // Read before any view exists, because a view's first refresh removes the tile of a locked
    // cell from this same layer. Read later, the list would lack the locked cells and the grid
    // would be built without them.
    _tableCells = _mergeTableDefinition->PaintedCells();
    _gameCore->AddLoadListener(Bind(&MergeTableView::SetupGridViews));
}

void MergeTableView::SetupGridViews() {
    _mergeTableGridManager->InitialiseGrid(_tableCells, BuildExpansionSections());
    for (const auto& tile : _mergeTableGridManager->AllHexTiles()) {
        MergeTableItemView& view = _itemViewFactory->Create(*tile);
        _mergeTableItemViewLookup[tile->HexCoordinates()] = &view;
        const HexCoordinates cell = tile->HexCoordinates();
        // The cell is captured by value, as the callback outlives this pass of the loop. The
        // centre is worked out when the context is asked for.
        _viewContextManager->Register(tile->ViewContextID(), view.GetNode(), [this, cell] {
            const glm::vec2 centre = GridToWorldPosition(cell);
            return ViewContext{.Position = centre, .FeedbackPosition = centre, .IsWorldSpace = true};
        });
    }
}

MergeTableGridManager::ExpansionGroups MergeTableView::BuildExpansionSections() const {
    MergeTableGridManager::ExpansionGroups sections;
    // Cells painted with the same tile form one section. Example: if (0, 1) and (0, 2) both carry
    // a tile named "east", sections["east"] holds those two cells.
    for (const glm::ivec2 cell : _mergeTableExpansions->PaintedCells())
        sections[_mergeTableExpansions->GetTile(cell)->name].push_back(cell);
    return sections;
}

std::optional<HexCoordinates> MergeTableView::WorldToGridPosition(glm::vec2 worldPosition) const {
    const HexCoordinates cell = _mergeTableDefinition->WorldToCell(worldPosition);
    // WorldToCell returns a cell for points beside the table too, so the tile test decides whether
    // it counts.
    if (!IsGridPositionValid(cell)) return std::nullopt;
    return cell;
}

glm::vec2 MergeTableView::GridToWorldPosition(HexCoordinates gridPosition) const {
    return _mergeTableDefinition->CellToWorld(gridPosition.GridPosition());
}

// Does no validity check: a point beside the table snaps to the centre of the cell it would fall
// in.
glm::vec2 MergeTableView::SnapToGrid(glm::vec2 worldPosition) const {
    return GridToWorldPosition(_mergeTableDefinition->WorldToCell(worldPosition));
}

// SetTileVisible takes the tiles of locked cells off this layer, so a locked cell fails here just
// like one outside the table. Drags, taps and clears that go through WorldToGridPosition are
// refused there as well.
bool MergeTableView::IsGridPositionValid(HexCoordinates gridPosition) const {
    return _mergeTableDefinition->GetTile(gridPosition.GridPosition()) != nullptr;
}

std::optional<std::string> MergeTableView::GetItemAtPosition(glm::vec2 worldPosition) const {
    const std::optional<HexCoordinates> cell = WorldToGridPosition(worldPosition);
    if (!cell) return std::nullopt;
    return _mergeTableGridManager->GetItemAtIndex(*cell);
}

// The layer is both what the player sees and what IsGridPositionValid asks, so showing or hiding a
// tile also opens or closes the cell to input.
void MergeTableView::SetTileVisible(HexCoordinates tilePosition, bool visible) {
    if (visible) {
        _mergeTableDefinition->SetTile(tilePosition.GridPosition(),
                                       _mergeTableDefinition->TileNamed(_gridViewTile));
    } else {
        _mergeTableDefinition->RemoveTile(tilePosition.GridPosition());
    }
}

std::optional<MergeTableCommand> MergeTableView::CalculateClear(glm::vec2 worldPosition) const {
    const std::optional<HexCoordinates> cell = WorldToGridPosition(worldPosition);
    if (!cell) return std::nullopt;
    return _mergeTableGridManager->CalculateClear(*cell);
}

MergeTableItemView* MergeTableView::ItemViewAt(HexCoordinates cell) const {
    const auto found = _mergeTableItemViewLookup.find(cell);
    return found == _mergeTableItemViewLookup.end() ? nullptr : found->second.Get();
}

void MergeTableView::DragStart(glm::vec2 startWorldPosition) {
    const std::optional<HexCoordinates> cell = WorldToGridPosition(startWorldPosition);
    // A start off the table leaves the dragged view unset. IsDragging tells the caller so, and
    // DragUpdate throws if it is called regardless.
    if (!cell) return;
    _currentDragStart = *cell;
    _currentDraggingItem = ItemViewAt(*cell);
    // When the grid reports no item the ID is the empty string, which DragEnd reads as nothing
    // held.
    _currentDraggingItemID = _mergeTableGridManager->GetItemAtIndex(*cell).value_or("");
}

void MergeTableView::DragUpdate(glm::vec2 dragTarget) {
    if (!_currentDraggingItem) throw InvalidOperationError("DragUpdate called before DragStart!");
    _currentDraggingItem->SetDragTarget(dragTarget);
}

// A record belongs to the view at its origin, or to the one at its destination when the item comes
// from off the table. The dragged view is left out because its picture follows the finger, and a
// lean would pull against that.
MergeTableItemView* MergeTableView::PreviewedView(const HexTileChangeRecord& record) const {
    MergeTableItemView* view =
        ItemViewAt(record.IsOriginValid() ? record.OriginGridPosition : record.DestinationGridPosition);
    return view == _currentDraggingItem.Get() ? nullptr : view;
}

void MergeTableView::DragTargetCellChanged(const std::optional<MergeTableCommand>& newCommand) {
    if (!newCommand) {
        ResetAnimationsOnTiles(_previousModifiedTiles);
        _previousModifiedTiles.clear();
        return;
    }
    ChangeRecords preview;
    for (const MergeTableCommand::MergeTableOperation& operation : newCommand->Operations) {
        for (const HexTileChangeRecord& record : _mergeTableGridManager->PredictOperation(operation))
            preview.insert(record);
    }
    // Only records that are gone from the new preview are undone. Example: going from {a, b} to
    // {b, c} clears a, leaves b leaning and starts c.
    ChangeRecords stale;
    for (const HexTileChangeRecord& record : _previousModifiedTiles) {
        if (!preview.contains(record)) stale.insert(record);
    }
    // Clearing has to come before setting: one view can have a stale record and a new one, and the
    // other order would wipe the new one.
    ResetAnimationsOnTiles(stale);
    for (const HexTileChangeRecord& record : preview) {
        if (MergeTableItemView* view = PreviewedView(record)) view->SetChangeRecord(record);
    }
    _previousModifiedTiles = std::move(preview);
}

void MergeTableView::ResetAnimationsOnTiles(const ChangeRecords& tiles) {
    for (const HexTileChangeRecord& record : tiles) {
        if (MergeTableItemView* view = PreviewedView(record)) view->ClearChangeRecord();
    }
}

void MergeTableView::DragEnd(glm::vec2 dragEnd, bool mergeRan) {
    if (!_previousModifiedTiles.empty()) {
        ResetAnimationsOnTiles(_previousModifiedTiles);
        // Two alike side by side are one short of a merge: the player is told so.
        if (!_currentDraggingItemID.empty() && !mergeRan) {
            // glm vectors have no operator<, so the set needs an ordering of its own, by x and
            // then by y.
            std::set<glm::ivec2, decltype([](glm::ivec2 a, glm::ivec2 b) {
                         return std::pair(a.x, a.y) < std::pair(b.x, b.y);
                     })>
                checkedTilePositions;
            int matches = 0;
            const auto check = [&](glm::ivec2 cell) {
                // A record can have an invalid end, and several records can share a cell; each
                // matching cell must count once.
                if (cell == HexTileChangeRecord::INVALID_GRID_POSITION || checkedTilePositions.contains(cell))
                    return;
                const std::string itemID = _mergeTableGridManager->GetItemAtIndex(cell).value_or("");
                // Collectable items are left out of the count, so they never bring up the hint.
                if (!itemID.empty() && _mergeTableHelper->IsItemCollectable(itemID)) return;
                if (itemID == _currentDraggingItemID) ++matches;
                checkedTilePositions.insert(cell);
            };
            for (const HexTileChangeRecord& record : _previousModifiedTiles) {
                check(record.OriginGridPosition);
                check(record.DestinationGridPosition);
            }
            // Example: records A to B and C to B, with the held kind of item in A and C and
            // nothing in B, give two matches although B is checked only once, and the text
            // appears. One match or three shows nothing.
            if (matches == 2) _mergeFailedTextFactory->Create(dragEnd);
        }
    }
    _previousModifiedTiles.clear();
    // Released only after the previews are reset, since PreviewedView needs the dragged view to
    // know which one to skip. This part also runs when nothing was previewed, so no drag state is
    // left for the next press.
    if (_currentDraggingItem) _currentDraggingItem->ReleaseDrag();
    _currentDraggingItem = {};
    _currentDraggingItemID.clear();
}

void MergeTableView::CommitTapInput(glm::vec2 worldPosition) {
    // A tap beside the table or on a locked cell yields no cell and is ignored.
    if (const std::optional<HexCoordinates> cell = WorldToGridPosition(worldPosition))
        _mergeTableGridManager->CollectItem(*cell);
}

}  // namespace Quillmere
