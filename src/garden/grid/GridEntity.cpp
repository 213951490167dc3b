/*
 * Places an entity on the grid by adding its anchor cell to the relative cells of its footprint.
 * Cells are worked out at each call, so they follow a move or a new footprint at once.
 */
#include "garden/grid/GridEntity.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Quillmere {
namespace {

// Keeps all arithmetic on cells clear of overflow, whatever a save holds.
constexpr int FARTHEST_CELL = 1'000'000;

}  // namespace

GridEntity::GridEntity(const GridEntitySaveData& saveData) : _placement(saveData) {
    // The garden manager's maps are keyed by this ID, so an empty one is refused before anything
    // can register it.
    if (EntityID().empty()) throw ArgumentError("A garden entity of the kind {} has no ID.", ItemID());
    SetGridPosition(saveData.GridPosition);
}

void GridEntity::SetGridPosition(glm::ivec2 cell) {
    // Clamping leaves a cell in range unchanged: (1000000, 0) passes, while (1000001, 0) differs
    // from its clamped value and throws before the position changes.
    if (cell != glm::clamp(cell, -FARTHEST_CELL, FARTHEST_CELL))
        throw ArgumentError("The cell ({}, {}) is outside the garden.", cell.x, cell.y);
    _placement.GridPosition = cell;
}

std::vector<glm::ivec2> GridEntity::GetFootprintGridPositions() const {
    return OnGrid(_footprint.RelativeBaseTiles());
}

std::vector<glm::ivec2> GridEntity::GetAdjacentGridPositions() const {
    return OnGrid(_footprint.RelativeAdjacentTiles());
}

bool GridEntity::DoesFootprintContainPosition(glm::ivec2 cell) const {
    return std::ranges::any_of(_footprint.RelativeBaseTiles(),
                               [&](glm::ivec2 tile) { return GridPosition() + tile == cell; });
}

// The list is taken by value, so shifting it leaves the footprint's own cells relative.
std::vector<glm::ivec2> GridEntity::OnGrid(std::vector<glm::ivec2> relativeCells) const {
    for (glm::ivec2& cell : relativeCells) cell += GridPosition();
    return relativeCells;
}

}  // namespace Quillmere
