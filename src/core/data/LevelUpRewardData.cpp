/*
 * Converts a level's record, parsing its rewards and gathering the two flat cutscene fields into
 * one CutsceneData.
 */
#include "core/data/LevelUpRewardData.h"

namespace Quillmere {

LevelUpRewardData LevelUpRewardData::Refine(const LevelUpRewardDataRaw& raw) {
    return {{raw.ID},
            raw.XPToLevelUp,
            ParseItemCollection(raw.RewardItems),
            {.CutsceneID = raw.Cutscene, .DisplayCutsceneAsOverlay = raw.DisplayCutsceneAsOverlay}};
}

}  // namespace Quillmere
