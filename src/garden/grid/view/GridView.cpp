/*
 * Works out which garden cells can be used and swaps their tiles to show it. The tile layer says
 * whether a cell is active, and the garden view says whether an entity covers it. Colouring,
 * highlighting and the searches for free cells all combine those two answers. One highlighted cell
 * is remembered between calls so that it can be restored when the highlight moves.
 */
#include "garden/grid/view/GridView.h"

#include "engine/base/Error.h"
#include "engine/platform/Random.h"
#include "engine/scene/Fields.h"
#include "garden/grid/view/EntityCreators.h"
#include "garden/grid/view/GardenView.h"

namespace Quillmere {

void GridView::ReadFields(Fields& fields) {
    fields.Read("showLayer", _showLayer);
    fields.Require("tileLayer", _tileViewLayer);
    fields.Read("accessibleTile", _accessibleTile);
    fields.Read("inaccessibleTile", _inaccessibleTile);
    fields.Read("occupiedTile", _occupiedTile);
    fields.Read("highlightedTile", _highlightedTile);
    fields.Read("gardenView", _gardenView);
}

void GridView::OnCreate() {
    _tileViewLayer->SetEnabled(_showLayer);
    _gridOrigin = GetGridOrigin();
    _gridBounds = GetGridSize();
    CheckFlowerTiles();
}

// A preset flower is planted by the object that its tile leaves, which the layer has made by now.
void GridView::CheckFlowerTiles() const {
    for (const glm::ivec2 cell : GetAllTiles()) {
        if (!GetTileAtGridPosition(cell)->properties.contains(FLOWER_TILE_PROPERTY)) continue;
        const Node* object = _tileViewLayer->SpawnedAt(cell);
        // A missing object is only logged, but an object without a FlowerViewCreator stops the
        // start-up with an error.
        if (!object) {
            GetLog().Warning("The flower tile at ({}, {}) failed to create its object on start-up.", cell.x,
                             cell.y);
        } else if (!object->Find<FlowerViewCreator>()) {
            throw InvalidOperationError(
                "The flower tile at ({}, {}) made an object without a FlowerViewCreator.", cell.x, cell.y);
        }
    }
}

void GridView::Start() {
    _gridOrigin = GetGridOrigin();
    _gridBounds = GetGridSize();
}

glm::ivec2 GridView::GetClosestGridCoordinate(glm::vec2 point) const {
    const glm::ivec2 cell = ConvertWorldPositionToGridPosition(point);
    // Each axis is clamped by itself: with origin (-3, -2) and size (6, 5), cell (-5, 0) becomes
    // (-3, 0).
    return glm::clamp(cell, _gridOrigin, _gridOrigin + _gridBounds);
}

bool GridView::IsTileActive(glm::ivec2 cell) const {
    const Tile* tile = GetTileAtGridPosition(cell);
    return tile && tile->name != _inaccessibleTile;
}

// Colouring needs to know which cells are occupied, so it throws without a garden view.
// GetAvailablePlantingTiles returns an empty list in that case instead.
GardenView& GridView::RequireGardenView() const {
    if (!_gardenView) throw InvalidOperationError("Cannot highlight tiles outside of the garden scene!");
    return *_gardenView;
}

void GridView::ColourAvailableTiles() {
    for (const glm::ivec2 cell : GetAllTiles()) {
        if (IsTileActive(cell)) ResetTileColour(cell);
    }
}

void GridView::ResetTileColour(glm::ivec2 cell) {
    const GardenView& gardenView = RequireGardenView();
    const Tile& wanted =
        _tileViewLayer->TileNamed(gardenView.HasEntity(cell) ? _occupiedTile : _accessibleTile);
    // Compared by address, so a cell that already shows the wanted tile is not set again.
    if (GetTileAtGridPosition(cell) != &wanted) SetTile(cell, wanted);
}

void GridView::HighlightAvailableTile(glm::ivec2 cell, bool clearAll) {
    if (clearAll) {
        ResetTileColour(_highlightedTilePosition);
        _highlightedTilePosition = {};
        return;
    }
    // Staying on the same cell costs nothing. Moving from (3, 2) to (4, 2) first gives (3, 2) back
    // its accessible or occupied tile, and then highlights (4, 2) if it is active and free.
    if (cell == _highlightedTilePosition) return;
    ResetTileColour(_highlightedTilePosition);
    if (!IsTileActive(cell) || RequireGardenView().HasEntity(cell)) {
        _highlightedTilePosition = {};
        return;
    }
    SetTile(cell, _tileViewLayer->TileNamed(_highlightedTile));
    _highlightedTilePosition = cell;
}

// Returns the member list, which is refilled on each call, so a reference kept from an earlier
// call changes with it.
const std::vector<glm::ivec2>& GridView::GetAvailablePlantingTiles() {
    _availablePlantingTiles.clear();
    if (!_gardenView) return _availablePlantingTiles;
    for (const glm::ivec2 cell : GetAllTiles()) {
        if (IsTileActive(cell) && !_gardenView->HasEntity(cell)) _availablePlantingTiles.push_back(cell);
    }
    return _availablePlantingTiles;
}

bool GridView::GetAvailableTileForBee(glm::ivec2& cell, Random& random) {
    // A copy, so that leaving out the bees' cells does not alter the shared list.
    std::vector<glm::ivec2> free = GetAvailablePlantingTiles();
    cell = {};
    // With (1, 1), (2, 1) and (3, 1) free and a bee idling at (2, 1), the choice is between the
    // other two. If none remain, the result is false and the cell stays zeroed.
    std::erase_if(free, [this](glm::ivec2 candidate) {
        return std::ranges::any_of(_beeIdleGridLocations,
                                   [&](const auto& entry) { return entry.second == candidate; });
    });
    if (free.empty()) return false;
    cell = free[random.Range(0, static_cast<int>(free.size()))];
    return true;
}

}  // namespace Quillmere
