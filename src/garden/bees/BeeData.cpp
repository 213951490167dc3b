/*
 * Refines raw bee records into the form the game uses, joining parallel chore lists into single
 * chores and five separate level fields into one list indexed by rank.
 */
#include "garden/bees/BeeData.h"

#include "engine/base/Error.h"

namespace Quillmere {

BeeRankLevelData BeeRankLevelData::Refine(const BeeRankLevelDataRaw& raw) {
    const std::size_t count = raw.ChoreListChoreID.size();
    // The chore IDs set the count: longer detail or target lists pass, and their surplus is
    // ignored.
    if (raw.ChoreListDetailArg.size() < count || raw.ChoreListTarget.size() < count)
        throw ArgumentError("The bee rank \"{}\" needs a detail and a target for every chore.", raw.ID);

    BeeRankLevelData rank{
        {raw.ID},
        {.CutsceneID = raw.IntroCutscene, .DisplayCutsceneAsOverlay = raw.DisplayCutsceneAsOverlay},
        raw.RankName};
    for (std::size_t index = 0; index < count; ++index) {
        rank.BeeChoreDataList.push_back(
            {raw.ChoreListChoreID[index], raw.ChoreListDetailArg[index], raw.ChoreListTarget[index]});
    }
    return rank;
}

BeeData BeeData::Refine(const BeeDataRaw& raw) {
    // The blank first entry stands for rank 0, so Level01 lands at index 1 and the highest rank is
    // 5.
    BeeData bee{static_cast<const BeeProperties&>(raw), {BeeRankLevelData()}};
    for (const auto* rank : {&raw.Level01, &raw.Level02, &raw.Level03, &raw.Level04, &raw.Level05})
        bee.BeeRankLevelDataList.push_back(BeeRankLevelData::Refine(*rank));
    return bee;
}

}  // namespace Quillmere
