#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/wiring/Forward.h"
#include "engine/base/Log.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class BeeManager;
class DataStore;
class Inventory;
class MilestoneManager;

// Crafts recipes, and tells which are known and which deserve a look. It keeps no state: all of that follows
// from the inventory and the milestones.
class RecipeManager {
public:
    static constexpr const char* RECIPEGROUP_RESEARCH_ID = "RECIPEGROUP_RESEARCH";
    static constexpr std::array HIVE_UPGRADE_RECIPE_ORDER = {
        "RESEARCH_HIVEUPGRADE_001", "RESEARCH_HIVEUPGRADE_002", "RESEARCH_HIVEUPGRADE_003"};

    RecipeManager(const DataStore& dataStore, Inventory& inventory, AnalyticsManager& analyticsManager,
                  MilestoneManager& milestoneManager, BeeManager& beeManager, Log& log);

    void Setup() { UpdateCurrentResearchRecipes(); }
    void UpdateCurrentResearchRecipes() { IncrementResearchRecipeChainIfRequired(HIVE_UPGRADE_RECIPE_ORDER); }
    // Trades the recipe item of each finished research for that of the next.
    void IncrementResearchRecipeChainIfRequired(std::span<const char* const> chain);

    // False, with an error in the log, for a recipe that does not exist or that the player cannot afford.
    bool CraftRecipe(std::string recipeID);
    // The same, and a craft that succeeds counts towards the chores of the station's bee.
    bool CraftRecipeAtStation(std::string recipeID, std::string craftingStationID);

    // In display order. None, with an error in the log, for a group that does not exist.
    std::optional<std::vector<std::string>> GetDiscoveredRecipesForRecipeGroup(
        const std::string& recipeGroupID) const;
    // These three throw ArgumentError for such a group.
    bool CanMakeAnyRecipeInGroup(const std::string& recipeGroupID) const;
    bool HasUnseenRecipesInGroup(const std::string& recipeGroupID) const;
    AttentionLevel GetAttentionLevelForRecipeGroup(const std::string& recipeGroupID) const;
    AttentionLevel GetAttentionLevelForCrafterBeeID(const std::string& beeID) const;

private:
    std::vector<std::string> RequireDiscoveredRecipes(const std::string& recipeGroupID) const;
    bool HoldsRecipeItem(const std::string& recipeID) const;
    bool CanAfford(const std::string& recipeID) const;
    bool IsResearchDone(const std::string& recipeID) const;

    const DataStore& _dataStore;
    Inventory& _inventory;
    AnalyticsManager& _analyticsManager;
    MilestoneManager& _milestoneManager;
    BeeManager& _beeManager;
    Log& _log;
};

}  // namespace Quillmere
