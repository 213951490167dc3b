/*
 * Holds a mine's record as read and as used in play, where harvest count, cost and reward have
 * become one progression stage.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data/BaseData.h"
#include "core/progress/ProgressionSequence.h"
#include "garden/grid/Footprint.h"

namespace Quillmere {

struct MineDataRaw : BaseData {
    std::string Name;
    std::string Plural;
    int NumHarvests = 0;
    // Item texts, which Refine parses into collections.
    std::vector<std::string> HarvestCost;
    std::vector<std::string> HarvestReward;
    FootprintType Footprint = FootprintType::Footprint1x1;
};
// Lists the members for Boost.Describe; a field left out here isn't found by code that walks the
// description.
BOOST_DESCRIBE_STRUCT(MineDataRaw, (BaseData),
                      (Name, Plural, NumHarvests, HarvestCost, HarvestReward, Footprint))

// A kind of obstacle.
struct MineData : BaseData {
    std::string Name;
    std::string Plural;
    ProgressionSequence::Elements ProgressionStages;
    FootprintType Footprint = FootprintType::Footprint1x1;

    static MineData Refine(const MineDataRaw& raw);
};

}  // namespace Quillmere
