#pragma once

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <compare>
#include <string>

namespace Quillmere {

// A cell of the merge table. Z is the row, which the tile layer calls y.
struct HexCoordinates {
    int X = 0;
    int Z = 0;

    HexCoordinates() = default;
    constexpr HexCoordinates(int x, int z) : X(x), Z(z) {}
    HexCoordinates(glm::ivec2 gridPosition) : X(gridPosition.x), Z(gridPosition.y) {}

    glm::ivec2 GridPosition() const { return {X, Z}; }
    std::string ToString() const { return fmt::format("{},{}", X, Z); }

    auto operator<=>(const HexCoordinates&) const = default;
};

}  // namespace Quillmere
