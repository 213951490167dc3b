#pragma once

#include <string>
#include <vector>

#include "garden/grid/Footprint.h"
#include "garden/grid/GridEntitySaveData.h"

namespace Quillmere {

// Anything that stands on the garden's grid.
class GridEntity {
public:
    const std::string& EntityID() const { return _placement.EntityID; }
    // The ID of its kind in the game's data.
    const std::string& ItemID() const { return _placement.ItemID; }

    // The anchor cell. One that lies far outside any garden throws ArgumentError.
    glm::ivec2 GridPosition() const { return _placement.GridPosition; }
    void SetGridPosition(glm::ivec2 cell);

    std::vector<glm::ivec2> GetFootprintGridPositions() const;
    std::vector<glm::ivec2> GetAdjacentGridPositions() const;
    bool DoesFootprintContainPosition(glm::ivec2 cell) const;

protected:
    explicit GridEntity(const GridEntitySaveData& saveData);
    ~GridEntity() = default;

    const GridEntitySaveData& Placement() const { return _placement; }
    void SetFootprint(Footprint footprint) { _footprint = std::move(footprint); }

private:
    std::vector<glm::ivec2> OnGrid(std::vector<glm::ivec2> relativeCells) const;

    GridEntitySaveData _placement;
    Footprint _footprint;
};

}  // namespace Quillmere
