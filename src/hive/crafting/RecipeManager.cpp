/*
 * Crafts recipes by trading their cost for their result in the inventory, and works out from the
 * inventory and the milestones which recipes are known and how urgently a station wants a look. A
 * craft at a station goes through the plain craft first and then adds to the chores of the
 * station's bee. Crafting a research recipe also moves the hive upgrade chain along, which depends
 * on the result already being in the inventory. The queries about a group start from its list of
 * discovered recipes.
 */
#include "hive/crafting/RecipeManager.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "hive/bundles/HiveManager.h"
#include "shell/device/AnalyticsManager.h"

namespace Quillmere {

// Everything is held by reference, so all six must outlive the manager.
RecipeManager::RecipeManager(const DataStore& dataStore, Inventory& inventory,
                             AnalyticsManager& analyticsManager, MilestoneManager& milestoneManager,
                             BeeManager& beeManager, Log& log)
    : _dataStore(dataStore),
      _inventory(inventory),
      _analyticsManager(analyticsManager),
      _milestoneManager(milestoneManager),
      _beeManager(beeManager),
      _log(log) {}

// One call can pass several links. Holding the first recipe item with the first two researches
// done, it swaps the first for the second, then on the next turn the second for the third. A
// finished last link is removed with nothing put in its place.
void RecipeManager::IncrementResearchRecipeChainIfRequired(std::span<const char* const> chain) {
    // A chain whose first recipe is neither held nor done has not begun, and is left alone.
    if (chain.empty() || (!HoldsRecipeItem(chain.front()) && !IsResearchDone(chain.front()))) return;

    for (std::size_t index = 0; index < chain.size(); ++index) {
        if (!HoldsRecipeItem(chain[index]) || !IsResearchDone(chain[index])) continue;
        _inventory.RemoveAmount(chain[index], 1);
        const std::size_t next = index + 1;
        // The next item is added only if it is not held, so running this again does not pile up
        // copies.
        if (next < chain.size() && !HoldsRecipeItem(chain[next])) _inventory.AddAmount(chain[next], 1);
    }
}

// The ID is taken by value, so it stays intact even if the caller's string changes while the
// inventory is being updated. Both checks come before the first change, so a refused craft leaves
// the inventory as it was.
bool RecipeManager::CraftRecipe(std::string recipeID) {
    const RecipeData* recipe = _dataStore.RecipeData().TryGet(recipeID);
    if (!recipe) {
        _log.Error("RecipeManager CraftRecipe: recipeID not in Recipe Group List: {}", recipeID);
        return false;
    }
    if (!CanAfford(recipeID)) {
        _log.Error(
            "RecipeManager Player doesn't have enough of the required items. A crafting button should not "
            "have been interactable.");
        return false;
    }

    _inventory.RemoveItems(recipe->Cost);
    _inventory.AddAmount(recipe->ResultID, 1);
    _analyticsManager.LogEvent("ItemCrafted", {{"ItemID", recipe->ResultID}});

    const RecipeGroupData* research = _dataStore.RecipeGroupData().TryGet(RECIPEGROUP_RESEARCH_ID);
    // This must follow the adding of the result, because the chain takes a research as done when
    // its result is among the upgrade tokens.
    if (research && std::ranges::count(research->RecipeList, recipeID) > 0) UpdateCurrentResearchRecipes();
    _milestoneManager.IncrementRecipeUse(recipeID);
    // The chain update above may already have traded this recipe item for the next one. Checking
    // again avoids removing it a second time.
    if (recipe->IsOneOff && HoldsRecipeItem(recipeID)) _inventory.RemoveAmount(recipeID, 1);
    return true;
}

bool RecipeManager::CraftRecipeAtStation(std::string recipeID, std::string craftingStationID) {
    if (!CraftRecipe(recipeID)) return false;

    // The workshops out in the world have no bee of their own, and a station can be opened before its bee
    // has come: then there is nobody whose chores count.
    const std::string beeID = HiveManager::GetBeeIDForCraftingStationID(craftingStationID);
    // The craft has already gone through, so the answer is still true when there is no bee to
    // credit.
    if (beeID.empty() || !_beeManager.IsBeeUnlocked(beeID)) return true;
    if (craftingStationID == RECIPEGROUP_RESEARCH_ID) {
        _beeManager.IncrementBeeChore(beeID, BeeManager::BEE_CHOREID_COMPLETE_RESEARCH, "", 1);
    } else {
        // Each craft is counted twice: once with an empty detail, for crafting in general, and
        // once with the recipe's ID, for that recipe in particular.
        for (const std::string& detailArg : {std::string(), recipeID})
            _beeManager.IncrementBeeChore(beeID, BeeManager::BEE_CHOREID_CRAFT_ITEM, detailArg, 1);
    }
    return true;
}

std::optional<std::vector<std::string>> RecipeManager::GetDiscoveredRecipesForRecipeGroup(
    const std::string& recipeGroupID) const {
    const RecipeGroupData* group = _dataStore.RecipeGroupData().TryGet(recipeGroupID);
    if (!group) {
        _log.Error(
            "RecipeManager GetDiscoveredRecipesForRecipeGroup: recipeGroupID not in Recipe Group List: {}",
            recipeGroupID);
        return std::nullopt;
    }

    // Starters go in first, and a held recipe that is also a starter is not repeated. With starter
    // A (order 5) and B (order 2) and C (order 5) held, the list is A, B, C before sorting and B,
    // A, C after.
    std::vector<std::string> recipes = group->StarterRecipes;
    for (const std::string& recipeID : group->RecipeList) {
        if (_inventory.HasAny(recipeID) && std::ranges::count(recipes, recipeID) == 0)
            recipes.push_back(recipeID);
    }
    // The sort is stable, so recipes of equal display order keep their places, starters ahead of
    // the rest.
    std::ranges::stable_sort(recipes, {}, [this](const std::string& recipeID) {
        return _dataStore.RecipeData().Get(recipeID).DisplayOrder;
    });
    return recipes;
}

// A group with nothing discovered gives false.
bool RecipeManager::CanMakeAnyRecipeInGroup(const std::string& recipeGroupID) const {
    return std::ranges::any_of(RequireDiscoveredRecipes(recipeGroupID),
                               std::bind_front(&RecipeManager::CanAfford, this));
}

// False when nothing has been discovered, since there is then no recipe left unseen.
bool RecipeManager::HasUnseenRecipesInGroup(const std::string& recipeGroupID) const {
    return !std::ranges::all_of(RequireDiscoveredRecipes(recipeGroupID),
                                std::bind_front(&MilestoneManager::IsRecipeSeen, &_milestoneManager));
}

// An unseen recipe, or an affordable one never crafted, gives High at once. Low means that
// something can be afforded but all such recipes have been made before, and None that every known
// recipe is seen and out of reach.
AttentionLevel RecipeManager::GetAttentionLevelForRecipeGroup(const std::string& recipeGroupID) const {
    if (!_dataStore.RecipeGroupData().Contains(recipeGroupID))
        throw ArgumentError("RecipeManager: recipeGroupID '{}' not in List", recipeGroupID);

    AttentionLevel level = AttentionLevel::None;
    for (const std::string& recipeID : RequireDiscoveredRecipes(recipeGroupID)) {
        if (!_milestoneManager.IsRecipeSeen(recipeID)) return AttentionLevel::High;
        if (!CanAfford(recipeID)) continue;
        if (_milestoneManager.GetRecipeNumUses(recipeID) == 0) return AttentionLevel::High;
        // Low must not return early, because a later recipe may still call for High.
        level = AttentionLevel::Low;
    }
    return level;
}

// A locked bee gives None before its station is looked up. For an unlocked one the station must be
// an existing group, or the call below throws.
AttentionLevel RecipeManager::GetAttentionLevelForCrafterBeeID(const std::string& beeID) const {
    if (!_beeManager.IsBeeUnlocked(beeID)) return AttentionLevel::None;
    return GetAttentionLevelForRecipeGroup(HiveManager::GetCraftingStationIDForBeeID(beeID));
}

std::vector<std::string> RecipeManager::RequireDiscoveredRecipes(const std::string& recipeGroupID) const {
    if (!_dataStore.RecipeGroupData().Contains(recipeGroupID)) {
        throw ArgumentError("RecipeManager RecipesCanBeMadeForGroupID: recipeGroupID not in List: {}",
                            recipeGroupID);
    }
    // The check above guarantees that the group exists, so the optional holds a value here.
    return *GetDiscoveredRecipesForRecipeGroup(recipeGroupID);
}

// Looks only among items of the Recipe category.
bool RecipeManager::HoldsRecipeItem(const std::string& recipeID) const {
    return _inventory.GetItems(InventoryCategoryType::Recipe).GetAmount(recipeID) > 0;
}

// Uses Get rather than TryGet, so callers should pass the ID of an existing recipe.
bool RecipeManager::CanAfford(const std::string& recipeID) const {
    return _inventory.HasAmount(_dataStore.RecipeData().Get(recipeID).Cost);
}

// An unknown recipe counts as not done, so a chain does not move past it.
bool RecipeManager::IsResearchDone(const std::string& recipeID) const {
    const RecipeData* recipe = _dataStore.RecipeData().TryGet(recipeID);
    return recipe && _inventory.GetItems(InventoryCategoryType::UpgradeToken).ContainsKey(recipe->ResultID);
}

}  // namespace Quillmere
