#pragma once

#include "engine/render/CellGrid.h"
#include "engine/render/Drawable.h"
#include "engine/render/Tile.h"

namespace Quillmere {

struct FieldText;

// Tiles on a grid round its node. Disabled, it is not drawn, but it answers as before and what its tiles
// have spawned stays.
class TileLayer final : public Drawable {
public:
    const CellGrid& GetGrid() const { return _grid; }
    // The cell's centre.
    glm::vec2 CellToWorld(glm::ivec2 cell) const { return GetNode().ToWorld() * _grid.CentreOf(cell); }
    glm::ivec2 WorldToCell(glm::vec2 point) const { return _grid.CellAt(GetNode().ToLocal(point)); }

    // The bounds are those of the grid in the file, and grow to hold every tile that is set.
    glm::ivec2 OriginCell() const { return _origin; }
    glm::ivec2 SizeInCells() const { return _size; }
    // Row by row from the lowest y, each row from the lowest x.
    std::vector<glm::ivec2> PaintedCells() const;

    // Throws unless the legend has it.
    const Tile& TileNamed(std::string_view name) const;
    // Null for an empty cell.
    const Tile* GetTile(glm::ivec2 cell) const;
    // What the cell's tile made from its template; null when it made nothing.
    Node* SpawnedAt(glm::ivec2 cell) const;
    // Another tile than the cell holds takes the old one's colour, offset and spawned node away.
    void SetTile(glm::ivec2 cell, const Tile& tile);
    void RemoveTile(glm::ivec2 cell);

    // An empty cell is white and cannot be changed.
    Color CellColor(glm::ivec2 cell) const;
    void SetCellColor(glm::ivec2 cell, Color color);
    // Moves only the picture, in the layer's own units.
    void SetCellOffset(glm::ivec2 cell, glm::vec2 offset);

    void Draw(DrawList& list) override;

private:
    struct Painted {
        const Tile* tile;
        const Sprite* sprite;
        glm::vec2 centre;
        Color color;
        glm::vec2 offset{};
        Handle<Node> spawned;
    };
    struct RowByRow {
        bool operator()(glm::ivec2 left, glm::ivec2 right) const {
            return std::pair(left.y, left.x) < std::pair(right.y, right.x);
        }
    };

    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    void ReadLegend(Fields& fields);
    void ReadRows(const FieldText& text);
    void Paint(glm::ivec2 cell, const Tile& tile);
    void Spawn(glm::ivec2 cell);
    void SortBackToFront();

    CellGrid _grid;
    std::vector<Tile> _legend;
    glm::ivec2 _origin{};
    glm::ivec2 _size{};
    std::map<glm::ivec2, Painted, RowByRow> _cells;
    std::vector<const Painted*> _backToFront;  // emptied by every change to the cells
};

}  // namespace Quillmere
