/*
 * Checks the data behind merging, clearing tools, bundles, recipes and crafting stations.
 * EndOfChain serves two of the checks: CheckMergeables uses it to find chains that never end, and
 * CheckToolPieces to see what a piece finally becomes. The remaining checks make sure that tables
 * agree with each other and with the constants of the hive's code. They share no state, so their
 * order in CheckHive affects only the order of the messages.
 */
#include "content/Rules.h"
#include "core/items/CurrencyType.h"
#include "garden/plants/FlowerData.h"
#include "hive/bundles/HiveManager.h"

namespace Quillmere::ContentCheck {
namespace {

// The collectable at the end of an item's merge chain; empty for a chain that runs in a circle.
std::string EndOfChain(const Content& content, std::string id) {
    // Remembering the IDs already met is what ends the loop on a circle. If A becomes B and B
    // becomes C, which does not merge, the result is C; if B becomes A again, A is found in passed
    // and the result is empty. An ID that does not merge is its own end.
    IDs passed;
    while (content.IsMergeable(id)) {
        if (IsAmong(passed, id)) return {};
        passed.push_back(id);
        id = content.items[id]["MergeResultID"].Text();
    }
    return id;
}

void CheckMergeables(const Content& content) {
    // Filled before the items are walked, because the prefix rule below needs the whole list.
    IDs seeds;
    for (const char* rarity : FlowerData::FLOWER_RARITY_LIST) {
        seeds.push_back(fmt::format("{}_{}a", FlowerData::FLOWERITEM_PREFIX, rarity));
        content.items[seeds.back()]["MergeResultID"].IsWritten();
    }

    for (const Field& item : content.items) {
        if (!content.IsMergeable(item.ID())) continue;
        const Field result = item["MergeResultID"];
        content.CanBeHeld(result, result.Text());
        result.Expect(!EndOfChain(content, item.ID()).empty(), "the chain never ends");
        item["HCValue"].AtLeast(content.items[CurrencyType::Nectar]["HCValue"].Number());
        item["FriendshipPoints"].Equals(0);
        // Among the mergeable items that carry the flower prefix, only the seeds built above are
        // allowed, one for each rarity.
        if (Contains(item.ID(), FlowerData::FLOWERITEM_PREFIX)) item["ID"].IsOneOf(seeds);
    }
    const Field nectarPrice = content.items[CurrencyType::Nectar]["HCValue"];
    // With a nectar value of 0, the minimum set for mergeable items above would let worthless ones
    // through.
    nectarPrice.Expect(nectarPrice.Number() > 0, "must be above 0");
}

void CheckToolPieces(const Content& content) {
    IDs tools;
    // Whatever a mine costs to harvest counts as a clearing tool.
    for (const Field& mine : content.mines)
        std::ranges::copy(mine["HarvestCost"].ItemIDs(), back_inserter(tools));
    for (const char* piece : TOOL_PIECES) {
        content.items[piece]["MergeResultID"].Expect(IsAmong(tools, EndOfChain(content, piece)),
                                                     "must lead to a clearing tool");
    }
}

void CheckBundles(const Content& content) {
    for (const Field& selection : Content::SelectionsOf(content.bundles[HiveManager::MAKESHIFT_BUNDLE_ID]))
        selection.HasNoEntries();
    for (const Field& bundle : content.bundles) {
        // The makeshift bundle must be wholly empty; the others need something in their first
        // selection at least.
        if (bundle.ID() != HiveManager::MAKESHIFT_BUNDLE_ID) bundle["ItemSelection1"].HasEntries();
        for (const Field& selection : Content::SelectionsOf(bundle)) content.IsReward(selection);
    }
    for (const Field& entry : content.bundleSites) {
        entry["BundleID"].Names(content.bundles);
        entry["ExpeditionSiteName"].Names(content.sites);
    }
}

void CheckRecipes(const Content& content) {
    IDs listed;
    for (const Field& group : content.recipeGroups) {
        for (const char* list : {"RecipeList", "StarterRecipes"}) {
            group[list].AllName(content.recipes);
            // Repeats are kept on purpose, since the rule below counts them. A recipe found in
            // both lists of a group counts 2 and fails just like one that is found nowhere and
            // counts 0.
            std::ranges::copy(group[list].Texts(), back_inserter(listed));
        }
    }
    for (const Field& recipe : content.recipes) {
        recipe.Expect(std::ranges::count(listed, recipe.ID()) == 1, "must be listed in one group");
        const Field result = recipe["ResultID"];
        content.CanBeHeld(result, result.Text());
        result.Expect(!Content::IsMapToken(result.Text()), "only a story may pay {}", result.Text());
        content.IsCost(recipe["RequiredItems"]);
    }
}

void CheckStations(const Content& content) {
    const auto& hiveUpgrades = RecipeManager::HIVE_UPGRADE_RECIPE_ORDER;
    // The two arrays are matched by index: the recipe at i must yield the upgrade at i, so they
    // have to be changed together.
    for (std::size_t i = 0; i < hiveUpgrades.size(); ++i)
        content.recipes[hiveUpgrades[i]]["ResultID"].Is(HiveManager::HIVE_UPGRADES[i]);
    // A hive upgrade's recipe item is traded for the next one instead of being used up.
    const Field research = content.recipeGroups[RecipeManager::RECIPEGROUP_RESEARCH_ID];
    for (const std::string& id : research["RecipeList"].Texts())
        content.recipes[id]["IsOneOff"].IsSet(!IsAmong(hiveUpgrades, id));
    research["StarterRecipes"].HasNoEntries();

    for (const auto& station : HiveManager::BEE_CRAFTING_STATION_LOOKUP)
        content.recipeGroups.Require({station.RecipeGroupID});
    const Field carpentry =
        content.recipeGroups[HiveManager::GetCraftingStationIDForBeeID(BeeManager::BEE_CRAFTER_03)];
    for (const char* list : {"RecipeList", "StarterRecipes"}) carpentry[list].HasNoEntries();
}

}  // namespace

void CheckHive(const Content& content) {
    CheckMergeables(content);
    CheckToolPieces(content);
    CheckBundles(content);
    CheckRecipes(content);
    CheckStations(content);
}

}  // namespace Quillmere::ContentCheck
