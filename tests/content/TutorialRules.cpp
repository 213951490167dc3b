/*
 * Pins down the content that the tutorial relies on, so that a change to levels, flowers, recipes,
 * bundles or the first story cannot leave a new player stuck. CheckTutorial runs the checks one by
 * one, and each reads the content and reports on the field that breaks its rule. Several numbers
 * depend on each other across the checks, above all the nectar from starter flowers and the price
 * of the first hive upgrade.
 */
#include "content/Rules.h"
#include "core/items/CurrencyType.h"
#include "garden/plants/FlowerData.h"
#include "hive/bundles/HiveManager.h"
#include "hive/merge/MergeTableGrid.h"

namespace Quillmere::ContentCheck {
namespace {

constexpr int BASE_TABLE_CELLS = 24;
constexpr int SHORT_STORY_SECONDS = 120;
constexpr const char* FOG_RESEARCH = "RESEARCH_CLEARFOG_001";
constexpr const char* FOG_MACHINE = "SPECIAL_UNLOCKFOG_001";

Field Level(const Content& content, int number) {
    return content.levels[MilestoneManager::GetLevelIDForLevel(number)];
}

void GivesOneOf(const Field& rewards, const IDs& wanted, std::string_view what) {
    const IDs given = rewards.ItemIDs();
    // An empty wanted list always fails, so a bee name that no record bears is reported here too.
    rewards.Expect(std::ranges::find_first_of(given, wanted) != given.end(), "must give {}", what);
}

void Gives(const Field& rewards, const std::string& id) {
    GivesOneOf(rewards, {id}, id);
}

void CostsJust(const Field& record, const char* key, const ItemAmount& cost) {
    // Compares the whole collection, so an additional item fails just as a different amount does.
    record[key].Expect(record[key].Amounts() == ItemCollection{cost}, "must be just {}:{}", cost.ItemID,
                       cost.Amount);
}

void CheckLevels(const Content& content) {
    // The values belong to levels 0 to 4 in turn: level 0 takes 0 XP and level 3 takes 20.
    for (int number = 0; const int xp : {0, 2, 4, 20, 17}) Level(content, number++)["XPToLevelUp"].Equals(xp);

    const Field second = Level(content, 2)["RewardItems"];
    second.Expect(!IsAmong(second.ItemIDs(), CurrencyType::XP), "must pay no experience");
    GivesOneOf(Level(content, 3)["RewardItems"], content.bees.Where("Name", "Marie"), "Marie");
    Gives(Level(content, 4)["RewardItems"], BeeManager::BEE_CRAFTER_01);
    Gives(Level(content, 4)["RewardItems"], RecipeManager::HIVE_UPGRADE_RECIPE_ORDER[0]);
    GivesOneOf(Level(content, 5)["RewardItems"], content.bees.Where("Name", "Vivian"), "Vivian");
    Gives(Level(content, 5)["RewardItems"], FOG_RESEARCH);
}

// Four harvests turn 20 energy into 20 nectar. Three such flowers and the first step's 10 pay for the hive.
void IsStarterFlower(const Field& flower) {
    flower["Group"].Is(FlowerData::FLOWER_GROUP_ID);
    flower["NurtureSteps"].Equals(2);
    flower["NumHarvests"].AtLeast(4);
}

// Also checks each flower it counts. Rewards that are not flowers are skipped, and amounts are
// summed, so 2 of one flower and 1 of another make 3.
int CountStarterSeeds(const Content& content, const Field& rewards) {
    int seeds = 0;
    for (const auto& [id, amount] : rewards.Amounts()) {
        if (!content.flowers.Has(id)) continue;
        IsStarterFlower(content.flowers[id]);
        seeds += amount;
    }
    return seeds;
}

void CheckFlowers(const Content& content) {
    IsStarterFlower(content.flowers[PRESET_FLOWER]);
    // Called for its checks alone, as no number of seeds is demanded at this level.
    CountStarterSeeds(content, Level(content, 2)["RewardItems"]);
    const Field third = Level(content, 3)["RewardItems"];
    third.Expect(CountStarterSeeds(content, third) >= 3, "must give two seeds and a spare");
    content.flowers[TUTORIAL_FLOWER]["Group"].Is(FlowerData::FLOWER_GROUP_ID);
}

void CheckResearch(const Content& content) {
    const Field hive = content.recipes[RecipeManager::HIVE_UPGRADE_RECIPE_ORDER[0]];
    hive["Name"].Is("Upgrade Hive");
    // 70 is three flowers at 20 nectar plus the first 10, so it has to change together with the
    // rules in IsStarterFlower.
    CostsJust(hive, "RequiredItems", {CurrencyType::Nectar, 70});

    const Field fog = content.recipes[FOG_RESEARCH];
    fog["Name"].Is("Fog Clearing Machine");
    fog["ResultID"].Is(FOG_MACHINE);
    CostsJust(fog, "RequiredItems", {CurrencyType::Nectar, 15});
}

void AlwaysBringsAMerge(const Field& bundle, const std::string& itemID) {
    int atLeast = 0;
    for (const Field& selection : Content::SelectionsOf(bundle)) {
        std::vector<int> counts;
        // Other items count as 0, so the minimum is what the unluckiest pick brings. If one
        // selection offers 2 or 3 of the item and another offers 1 of it or 4 of something else,
        // the sum is 2 + 0 = 2.
        for (const auto& [id, amount] : selection.Amounts()) counts.push_back(id == itemID ? amount : 0);
        if (!counts.empty()) atLeast += std::ranges::min(counts);
    }
    bundle.Expect(atLeast >= MergeTableGrid::MIN_MERGE_TILE_COUNT, "a roll may hold too few {} to merge",
                  itemID);
}

int CellsAtMost(const Field& bundle) {
    int cells = 1;  // a piece of a tool
    for (const Field& selection : Content::SelectionsOf(bundle)) {
        const ItemCollection rolls = selection.Amounts();
        // Takes the largest amount on offer in each selection. Selections that peak at 5 and 2
        // make 1 + 5 + 2 = 8 cells. An empty one is skipped, because max needs at least one
        // element.
        if (!rolls.empty()) cells += std::ranges::max(rolls, {}, &ItemAmount::Amount).Amount;
    }
    return cells;
}

void CheckBundles(const Content& content) {
    const Field honey = content.bundles[HiveManager::HONEY_BUNDLE_ID];
    const Field seeds = content.bundles[HiveManager::TUTORIAL_SEEDS_BUNDLE_ID];
    AlwaysBringsAMerge(honey, "ITEM_002b");
    AlwaysBringsAMerge(seeds, "ITEM_FLOWER_COMMONa");
    // Strictly less, so at least one cell stays free on an otherwise empty table: 23 passes and 24
    // does not.
    honey.Expect(CellsAtMost(honey) + CellsAtMost(seeds) < BASE_TABLE_CELLS,
                 "may fill the table together with {}", seeds.ID());
}

void CheckFirstStory(const Content& content) {
    const IDs stories = content.campaigns[MilestoneManager::CAMPAGIN_KICKOFF_ID]["ExpeditionList"].Texts();
    // front() on an empty list would be undefined.
    if (stories.empty()) return;
    const Field story = content.stories[stories.front()];
    story.Expect(Contains(story.ID(), "CLEARFOG"), "is the first story, so it must clear fog");
    CostsJust(story, "RequiredItems", {FOG_MACHINE, 1});
    // AddStories counts a story as Risky only above this power, so the first one may not be one
    // that can fail.
    story["BeePower"].AtMost(BeeManager::STARTING_EXPLORER_BEE_POWER);
    story["ExpeditionTime"].AtMost(SHORT_STORY_SECONDS);
}

void CheckFirstObstacle(const Content& content) {
    content.items[SHEARS]["Name"].Is("Shears");
    const Field grass = content.mines["MINE_GRASS"];  // all that touches the first free cells
    grass["NumHarvests"].Equals(1);
    // The price is a single pair of shears and, with one harvest, is paid only once.
    CostsJust(grass, "HarvestCost", {SHEARS, 1});
}

}  // namespace

void CheckTutorial(const Content& content) {
    CheckLevels(content);
    CheckFlowers(content);
    CheckResearch(content);
    CheckBundles(content);
    CheckFirstStory(content);
    CheckFirstObstacle(content);
}

}  // namespace Quillmere::ContentCheck
