#pragma once

#include <string>
#include <vector>

#include "core/data/BaseData.h"
#include "core/data/CutsceneData.h"

namespace Quillmere {

// The three chore lists run in parallel.
struct BeeRankLevelDataRaw : BaseData {
    std::string IntroCutscene;
    bool DisplayCutsceneAsOverlay = false;
    std::string RankName;
    std::vector<std::string> ChoreListChoreID;
    std::vector<std::string> ChoreListDetailArg;
    std::vector<int> ChoreListTarget;
};
BOOST_DESCRIBE_STRUCT(BeeRankLevelDataRaw, (BaseData),
                      (IntroCutscene, DisplayCutsceneAsOverlay, RankName, ChoreListChoreID,
                       ChoreListDetailArg, ChoreListTarget))

// What a bee's record holds both in the file and in the game.
struct BeeProperties : BaseData {
    std::string Name;  // also the name of her skin
    std::string FullName;
    std::string Description;
    std::string Job;
};
BOOST_DESCRIBE_STRUCT(BeeProperties, (BaseData), (Name, FullName, Description, Job))

struct BeeDataRaw : BeeProperties {
    BeeRankLevelDataRaw Level01, Level02, Level03, Level04, Level05;
};
BOOST_DESCRIBE_STRUCT(BeeDataRaw, (BeeProperties), (Level01, Level02, Level03, Level04, Level05))

struct BeeChoreData {
    std::string ChoreID;
    std::string DetailArg;  // narrows the chore to a rarity, a flower and so on; may be empty
    int Target = 0;
};

// One rank of a bee, with the chores that lead out of it.
struct BeeRankLevelData : BaseData {
    CutsceneData IntroCutsceneData;
    std::string RankName;
    std::vector<BeeChoreData> BeeChoreDataList;

    static BeeRankLevelData Refine(const BeeRankLevelDataRaw& raw);
};

// One of the bees that the player can come to own.
struct BeeData : BeeProperties {
    static constexpr const char* JOB_ID_GARDENER = "GARDENER";
    static constexpr const char* JOB_ID_EXPLORER = "EXPLORER";
    static constexpr const char* JOB_ID_CRAFTER = "CRAFTER";

    // By rank, so the first entry is empty.
    std::vector<BeeRankLevelData> BeeRankLevelDataList;

    int HighestRank() const { return static_cast<int>(BeeRankLevelDataList.size()) - 1; }

    static BeeData Refine(const BeeDataRaw& raw);
};

}  // namespace Quillmere
