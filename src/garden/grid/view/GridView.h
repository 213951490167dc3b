#pragma once

#include <tsl/ordered_map.h>

#include "engine/render/TileLayer.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class GardenView;
class Random;

// One tile layer seen as a grid of cells. On the garden's ground it also paints where a seed can go and hands
// out free cells to idle bees.
class GridView final : public Component {
public:
    // The property that makes a tile a preset flower.
    static constexpr const char* FLOWER_TILE_PROPERTY = "flowerID";

    glm::ivec2 GetGridOrigin() const { return _tileViewLayer->OriginCell(); }
    glm::ivec2 GetGridSize() const { return _tileViewLayer->SizeInCells(); }
    TileLayer& Layer() const { return *_tileViewLayer; }

    glm::vec2 ConvertGridPositionToWorldPosition(glm::ivec2 cell) const {
        return _tileViewLayer->CellToWorld(cell);
    }
    glm::ivec2 ConvertWorldPositionToGridPosition(glm::vec2 point) const {
        return _tileViewLayer->WorldToCell(point);
    }
    const Tile* GetTileAtWorldPosition(glm::vec2 point) const {
        return GetTileAtGridPosition(ConvertWorldPositionToGridPosition(point));
    }
    const Tile* GetTileAtGridPosition(glm::ivec2 cell) const { return _tileViewLayer->GetTile(cell); }
    // Each axis clamped to the layer as it was at start; the upper end is one past the last cell.
    glm::ivec2 GetClosestGridCoordinate(glm::vec2 point) const;
    bool IsTileActive(glm::ivec2 cell) const;

    void SetTile(glm::ivec2 cell, const Tile& tile) { _tileViewLayer->SetTile(cell, tile); }
    void RemoveTile(glm::ivec2 cell) { _tileViewLayer->RemoveTile(cell); }
    void ActivateTileRenderer(bool on) { _tileViewLayer->SetEnabled(on); }
    std::vector<glm::ivec2> GetAllTiles() const { return _tileViewLayer->PaintedCells(); }

    // These four need the garden view.
    void ColourAvailableTiles();
    void ResetTileColour(glm::ivec2 cell);
    void HighlightAvailableTile(glm::ivec2 cell, bool clearAll);
    const std::vector<glm::ivec2>& GetAvailablePlantingTiles();
    glm::ivec2 HighlightedTile() const { return _highlightedTilePosition; }

    void AddBeeLocation(const std::string& beeID, glm::ivec2 cell) { _beeIdleGridLocations[beeID] = cell; }
    void RemoveBeeLocation(const std::string& beeID) { _beeIdleGridLocations.erase(beeID); }
    // A free planting cell that no idle bee holds, picked at random.
    bool GetAvailableTileForBee(glm::ivec2& cell, Random& random);

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void CheckFlowerTiles() const;
    GardenView& RequireGardenView() const;

    bool _showLayer = true;
    Handle<TileLayer> _tileViewLayer;
    glm::ivec2 _gridOrigin{};
    glm::ivec2 _gridBounds{};
    glm::ivec2 _highlightedTilePosition{};  // (0, 0) stands for none
    std::string _accessibleTile, _inaccessibleTile, _occupiedTile, _highlightedTile;
    Handle<GardenView> _gardenView;
    std::vector<glm::ivec2> _availablePlantingTiles;
    tsl::ordered_map<std::string, glm::ivec2> _beeIdleGridLocations;
};

}  // namespace Quillmere
