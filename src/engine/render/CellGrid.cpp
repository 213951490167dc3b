#include "engine/render/CellGrid.h"

#include <cmath>

namespace Quillmere {
namespace {

// Rows of hexagons interlock, so they are closer than a cell is high.
constexpr float ROW_PITCH = 0.75f;

float RowShift(int row) {
    return row % 2 == 0 ? 0 : 0.5f;
}

// Safe for any value, however far off.
int Floor(double value) {
    constexpr double LIMIT = 1e9;
    return static_cast<int>(std::fmin(std::fmax(std::floor(value), -LIMIT), LIMIT));
}

// The point is in cell widths and rows. Its hexagon is the nearer of one in the row below and one above.
glm::ivec2 HexagonAt(glm::dvec2 point) {
    const auto nearestIn = [&](int row) { return glm::ivec2(Floor(point.x - RowShift(row) + 0.5), row); };
    const auto squaredDistance = [&](glm::ivec2 cell) {
        const glm::dvec2 away = point - glm::dvec2(cell) - glm::dvec2(RowShift(cell.y), 0);
        return away.x * away.x + away.y * away.y * ROW_PITCH;
    };
    const glm::ivec2 below = nearestIn(Floor(point.y));
    const glm::ivec2 above = nearestIn(below.y + 1);
    return squaredDistance(below) < squaredDistance(above) ? below : above;
}

}  // namespace

glm::vec2 CellGrid::CentreOf(glm::ivec2 cell) const {
    const glm::vec2 at(cell);
    if (shape == CellShape::Hexagon) return glm::vec2(at.x + RowShift(cell.y), at.y * ROW_PITCH) * cellSize;
    return glm::vec2(at.x - at.y, at.x + at.y) * cellSize / 2.0f;
}

glm::ivec2 CellGrid::CellAt(glm::vec2 point) const {
    const glm::dvec2 at = glm::dvec2(point) / glm::dvec2(cellSize);
    if (shape == CellShape::Hexagon) return HexagonAt({at.x, at.y / ROW_PITCH});
    return {Floor(at.y + at.x + 0.5), Floor(at.y - at.x + 0.5)};
}

}  // namespace Quillmere
