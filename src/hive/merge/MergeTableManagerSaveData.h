#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Quillmere {

struct HexTileSaveData {
    std::string ItemID;  // empty for an empty cell
    glm::ivec2 GridPosition{};
};
BOOST_DESCRIBE_STRUCT(HexTileSaveData, (), (ItemID, GridPosition))

// What lies on the table. Which cells are unlocked follows from the tokens that the player holds.
struct MergeTableManagerSaveData {
    std::vector<HexTileSaveData> AllHexTiles;
};
BOOST_DESCRIBE_STRUCT(MergeTableManagerSaveData, (), (AllHexTiles))

}  // namespace Quillmere
