/*
 * Turns a building's raw record into the form the game uses, parsing its item lists and joining
 * three parallel upgrade lists into one map. Inconsistent upgrades throw, so no partly filled
 * building is returned.
 */
#include "world/overworld/OverworldBuildingData.h"

#include "engine/base/Error.h"

namespace Quillmere {

OverworldBuildingData OverworldBuildingData::Refine(const OverworldBuildingDataRaw& raw) {
    OverworldBuildingData building{
        static_cast<const OverworldBuildingProperties&>(raw),
        ParseItemCollection(raw.RebuildCost),
        ParseItemCollection(raw.RebuildReward),
        {.CutsceneID = raw.RebuildCutscene, .DisplayCutsceneAsOverlay = raw.DisplayCutsceneAsOverlay}};

    // The recipe groups set the count: with two groups and three costs, the third cost is ignored.
    const std::size_t count = raw.RecipeGroupForUnlock.size();
    if (raw.CostForUpgrade.size() < count || raw.RecipeGroupUpgradeToken.size() < count)
        throw ArgumentError("An upgrade of {} lacks its cost or its token.", raw.ID);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& groupID = raw.RecipeGroupForUnlock[i];
        const BuildingUpgrade upgrade{ItemAmount(raw.CostForUpgrade[i]), raw.RecipeGroupUpgradeToken[i]};
        // A repeated group is not inserted, and the false result turns it into an error.
        if (!building.BuildingUpgrades.try_emplace(groupID, upgrade).second)
            throw ArgumentError("{} unlocks {} twice.", raw.ID, groupID);
    }
    return building;
}

}  // namespace Quillmere
