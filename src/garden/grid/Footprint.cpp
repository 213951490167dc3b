/*
 * Turns a footprint's number into two lists of cells relative to the anchor: those it covers and
 * those that border it. The constructor works out both, and the queries only read them.
 */
#include "garden/grid/Footprint.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/Error.h"

namespace Quillmere {
namespace {

// By FootprintType. Each runs row by row from (-1, -1) to (1, 1), and O is a covered cell.
constexpr std::array<std::string_view, 15> MASKS = {
    "XXXXOXXXX", "XXXXOOXOO", "XXXXOOXXX", "XXXXOXXOX", "OOOOOOOOO", "XOXXOXXOX", "XXXOOOXXX", "XOOXOOXOO",
    "XXXOOOOOO", "XOXXXXXOX", "XXXOXOXXX", "XOXXOOXXX", "XXXXOOXOX", "XXXOOXXOX", "XOXOOXXXX",
};
constexpr glm::ivec2 DELTAS[] = {{1, 0}, {0, 1}, {0, -1}, {-1, 0}};

// Column gives x and row gives y: index 5 becomes (5 % 3 - 1, 5 / 3 - 1) = (1, 0).
glm::ivec2 GetRelativeVector(int index) {
    return {index % 3 - 1, index / 3 - 1};
}

}  // namespace

Footprint::Footprint(FootprintType type) {
    const int shape = static_cast<int>(type);
    if (shape < 0 || shape >= std::ssize(MASKS)) throw ArgumentError("There is no footprint {}.", shape);

    for (int index = 0; index < std::ssize(MASKS[shape]); ++index) {
        if (MASKS[shape][index] == 'O') _relativeBaseTiles.push_back(GetRelativeVector(index));
    }
    // Needs the finished base list, which IsTileActive reads. A cell that borders two covered ones
    // is listed once. Neighbours may lie outside the block: the full square has 12, such as (2,
    // 0).
    for (const glm::ivec2 tile : _relativeBaseTiles) {
        for (const glm::ivec2 delta : DELTAS) {
            const glm::ivec2 neighbour = tile + delta;
            if (!IsTileActive(neighbour) && std::ranges::count(_relativeAdjacentTiles, neighbour) == 0)
                _relativeAdjacentTiles.push_back(neighbour);
        }
    }
}

bool Footprint::IsTileActive(glm::ivec2 relativeVector) const {
    return std::ranges::count(_relativeBaseTiles, relativeVector) > 0;
}

}  // namespace Quillmere
