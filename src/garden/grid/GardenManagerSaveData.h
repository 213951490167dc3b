/*
 * Gives the garden's save record its form: a list for each kind of entity, the used cells and the
 * discovered kinds.
 */
#pragma once

#include <string>
#include <vector>

#include "garden/grid/GridEntitySaveData.h"

namespace Quillmere {

struct FlowerSaveData : ProgressableEntitySaveData {
    int CurrentHarvestTripsCount = 0;  // part of the file's form; always 0
};
// Boost.Describe sees only the members named here, so a new field must be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(FlowerSaveData, (ProgressableEntitySaveData), (CurrentHarvestTripsCount))

struct TreeSaveData : ProgressableEntitySaveData {};
BOOST_DESCRIBE_STRUCT(TreeSaveData, (ProgressableEntitySaveData), ())

struct MineSaveData : ProgressableEntitySaveData {};
BOOST_DESCRIBE_STRUCT(MineSaveData, (ProgressableEntitySaveData), ())

struct GardenManagerSaveData {
    // GardenManager::GetSaveData fills the first three lists by position; reordering them would
    // break it.
    std::vector<FlowerSaveData> AllFlowersSaveData;
    std::vector<TreeSaveData> AllTreesSaveData;
    std::vector<MineSaveData> AllMinesSaveData;
    std::vector<glm::ivec2> InteractedTiles;
    std::vector<std::string> DiscoveredFlowerIDs;
};
BOOST_DESCRIBE_STRUCT(GardenManagerSaveData, (),
                      (AllFlowersSaveData, AllTreesSaveData, AllMinesSaveData, InteractedTiles,
                       DiscoveredFlowerIDs))

}  // namespace Quillmere
