#pragma once

#include <string>
#include <vector>

#include "core/data/BaseData.h"
#include "core/data/CutsceneData.h"
#include "core/items/ItemAmount.h"

namespace Quillmere {

struct LevelUpRewardDataRaw : BaseData {
    int XPToLevelUp = 0;
    std::vector<std::string> RewardItems;
    std::string Cutscene;
    bool DisplayCutsceneAsOverlay = false;
};
BOOST_DESCRIBE_STRUCT(LevelUpRewardDataRaw, (BaseData),
                      (XPToLevelUp, RewardItems, Cutscene, DisplayCutsceneAsOverlay))

// A player level: the experience it takes to leave it, and what reaching it brings.
struct LevelUpRewardData : BaseData {
    int XPToLevelUp = 0;
    ItemCollection RewardItems;
    Quillmere::CutsceneData CutsceneData;

    static LevelUpRewardData Refine(const LevelUpRewardDataRaw& raw);
};

}  // namespace Quillmere
