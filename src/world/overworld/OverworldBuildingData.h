#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "core/data/BaseData.h"
#include "core/data/CutsceneData.h"
#include "core/items/ItemAmount.h"

namespace Quillmere {

// What a building's record holds both in the file and in the game.
struct OverworldBuildingProperties : BaseData {
    std::string Name;
    std::string RequiredDiscoverTokenID;  // empty when it is discovered with its section
    bool CanEnterBuilding = false;
    std::vector<std::string> StartingRecipeGroups;
};
BOOST_DESCRIBE_STRUCT(OverworldBuildingProperties, (BaseData),
                      (Name, RequiredDiscoverTokenID, CanEnterBuilding, StartingRecipeGroups))

// The three upgrade lists run in parallel.
struct OverworldBuildingDataRaw : OverworldBuildingProperties {
    std::vector<std::string> RebuildCost;
    std::vector<std::string> RebuildReward;
    std::string RebuildCutscene;
    bool DisplayCutsceneAsOverlay = false;
    std::vector<std::string> CostForUpgrade;
    std::vector<std::string> RecipeGroupForUnlock;
    std::vector<std::string> RecipeGroupUpgradeToken;
};
BOOST_DESCRIBE_STRUCT(OverworldBuildingDataRaw, (OverworldBuildingProperties),
                      (RebuildCost, RebuildReward, RebuildCutscene, DisplayCutsceneAsOverlay, CostForUpgrade,
                       RecipeGroupForUnlock, RecipeGroupUpgradeToken))

// A ruin of the village. Its ID is also that of its location on the map.
struct OverworldBuildingData : OverworldBuildingProperties {
    struct BuildingUpgrade {
        ItemAmount CostForUpgrade;
        std::string RecipeGroupUpgradeToken;  // held once the upgrade is bought
    };

    ItemCollection RebuildCost;
    ItemCollection RebuildReward;
    CutsceneData RebuildCutsceneData;
    // By the ID of the recipe group that each adds, in file order.
    tsl::ordered_map<std::string, BuildingUpgrade> BuildingUpgrades;

    static OverworldBuildingData Refine(const OverworldBuildingDataRaw& raw);
};

}  // namespace Quillmere
