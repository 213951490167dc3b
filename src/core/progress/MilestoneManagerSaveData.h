/*
 * The saved form of the milestone state, in plain containers described to Boost by member name.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillmere {

struct RecipeUseData {
    // Repeats the lookup's key, so that the list alone can rebuild it.
    std::string RecipeID;
    bool HasSeen = false;
    int NumberTimesUsed = 0;
};
BOOST_DESCRIBE_STRUCT(RecipeUseData, (), (RecipeID, HasSeen, NumberTimesUsed))

struct MilestoneManagerSaveData {
    int PlayerLevel = 0;
    std::vector<std::string> DiscoveredItems;
    std::vector<RecipeUseData> RecipeUseSaveDataList;
};
BOOST_DESCRIBE_STRUCT(MilestoneManagerSaveData, (), (PlayerLevel, DiscoveredItems, RecipeUseSaveDataList))

}  // namespace Quillmere
