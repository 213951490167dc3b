#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>

namespace Quillmere {

// Diamond: x runs up to the right and y up to the left.
// Hexagon: points up, y is the row, and odd rows lie half a cell to the right.
enum class CellShape { Diamond, Hexagon };
BOOST_DESCRIBE_ENUM(CellShape, Diamond, Hexagon)

// An endless plane of cells, with the centre of cell (0, 0) at the origin.
struct CellGrid {
    CellShape shape = CellShape::Diamond;
    // A cell's full width and height. Unless told otherwise, a 2:1 diamond or a regular hexagon.
    glm::vec2 cellSize{1, shape == CellShape::Diamond ? 0.5f : 1.1547005f};

    glm::vec2 CentreOf(glm::ivec2 cell) const;
    // A point on an edge belongs to the cell above it or, at an upright edge, to the right of it.
    glm::ivec2 CellAt(glm::vec2 point) const;
};

}  // namespace Quillmere
