#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace Quillmere {

// Rows by columns: a 3x1 runs along y. Data files hold the numbers.
enum class FootprintType {
    Footprint1x1,
    Footprint2x2,
    Footprint1x2,
    Footprint2x1,
    Footprint3x3,
    Footprint3x1,
    Footprint1x3,
    Footprint3x2,
    Footprint2x3,
    FootprintArch3x1,
    FootprintArch1x3,
    FootprintL2x2Down,
    FootprintL2x2Left,
    FootprintL2x2Up,
    FootprintL2x2Right,
};

// The cells that an entity covers in the 3x3 block round its anchor. An arch does not cover the anchor.
class Footprint {
public:
    // Throws ArgumentError for a number that names no shape.
    explicit Footprint(FootprintType type = FootprintType::Footprint1x1);

    const std::vector<glm::ivec2>& RelativeBaseTiles() const { return _relativeBaseTiles; }
    // The cells outside the shape that share an edge with it.
    const std::vector<glm::ivec2>& RelativeAdjacentTiles() const { return _relativeAdjacentTiles; }
    bool IsTileActive(glm::ivec2 relativeVector) const;

private:
    std::vector<glm::ivec2> _relativeBaseTiles;
    std::vector<glm::ivec2> _relativeAdjacentTiles;
};

}  // namespace Quillmere
