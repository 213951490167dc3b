/*
 * Turns the game's content into a flat list of steps, each saying what it needs, costs and gives.
 * StepsOf lets one Add function after another append to a shared Steps, and the steps are tied
 * together only by IDs: what one gives, another asks for, such as a bee's job, a recipe group or
 * the section of a building. The order of the list therefore carries no meaning for what unlocks
 * what. Amounts are kept where the content states them, while things that are simply obtained or
 * unlocked count as one.
 */
#include "content/Steps.h"

#include "content/Rules.h"
#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "hive/bundles/HiveManager.h"

namespace Quillmere::ContentCheck {
namespace {

using enum Step::Kind;

struct Steps {
    std::vector<Step> all;

    void Add(const Field& source, Step::Kind kind, IDs needs, ItemCollection cost, ItemCollection gives) {
        // Filled by position, so the arguments must follow the order of Step's fields. Cost and
        // gives share a type, and swapping them would still compile.
        all.push_back({source, kind, std::move(needs), std::move(cost), std::move(gives)});
    }
};

// The starting hive upgrade's ID serves as the need of every step in AddMergeTable.
constexpr const char* MERGE_TABLE = MilestoneManager::STARTING_HIVE_UPGRADE_ID;
constexpr const char* ANY_GIFT = "a gift";

// The amounts, and one of each ID that is not empty.
ItemCollection OneEach(const IDs& ids, ItemCollection amounts = {}) {
    // An ID that amounts already holds gets a second entry of 1 instead of a higher amount.
    for (const std::string& id : ids) {
        if (!id.empty()) amounts.emplace_back(id, 1);
    }
    return amounts;
}

void AddLevels(const Content& content, Steps& steps) {
    const Field start = content.levels[MilestoneManager::GetLevelIDForLevel(0)];
    // Energy costs and needs nothing here, which gives the steps that spend it a source to start
    // from.
    steps.Add(start, Repeatable, {}, {}, OneEach({CurrencyType::Energy}));
    steps.Add(start, Once, {}, {},
              OneEach({BeeManager::BEE_GARDENER_01, PRESET_FLOWER, MilestoneManager::CAMPAGIN_KICKOFF_ID}));
    std::string previous;
    for (const Field& level : content.levels) {
        // Each level needs the one before it and some XP. For the first, previous is still empty
        // and so asks for nothing but XP.
        steps.Add(level, Once, {previous, CurrencyType::XP}, {},
                  OneEach({level.ID()}, level["RewardItems"].Amounts()));
        previous = level.ID();
    }
}

void AddGarden(const Content& content, Steps& steps) {
    // Holding a bee is what makes its job available. Later steps ask for the job, not for a
    // particular bee.
    for (const Field& bee : content.bees) steps.Add(bee, Once, {bee.ID()}, {}, OneEach({bee["Job"].Text()}));
    for (const Field& mine : content.mines)
        steps.Add(mine, Once, {}, mine["HarvestCost"].Amounts(), mine["HarvestReward"].Amounts());

    const auto& rarities = FlowerData::FLOWER_RARITY_LIST;
    for (const Field& flower : content.flowers) {
        const std::string rarity = flower["Rarity"].Text();
        IDs yield{CurrencyType::XP, CurrencyType::Petal, flower["ItemPerHarvest"].Text()};
        if (flower["NectarPerHarvest"].Number() > 0) yield.push_back(CurrencyType::Nectar);
        // The last rarity in the list has no seed to hand on and yields the clear reward instead.
        // A rarity that is not in the list yields neither.
        if (rarity == rarities.back()) {
            yield.push_back(FlowerData::CLEAR_LEGENDARY_FLOWER_REWARD);
        } else if (IsAmong(rarities, rarity)) {
            yield.push_back(FlowerData::GenerateMergeableSeedItemID(rarity));
        }
        // One energy stands for the whole nurturing, whatever number of steps the flower takes.
        steps.Add(flower, Repeatable, {BeeData::JOB_ID_GARDENER},
                  OneEach({flower.ID(), CurrencyType::Energy}), OneEach(yield));

        const Field price = flower["PurchaseCost"];
        // The flower's own ID is among the needs, so the shop can supply more of a flower but
        // never counts as its first source.
        if (!price.Entries().empty())
            steps.Add(price, Repeatable, {GARDEN_SHOP, flower.ID()}, price.Amounts(), OneEach({flower.ID()}));
    }
}

// Over the weeks a seed packet becomes every flower of its rarity.
IDs MergeResultsOf(const Content& content, const Field& item) {
    if (!Contains(item.ID(), FlowerData::FLOWERITEM_PREFIX)) return {item["MergeResultID"].Text()};
    IDs flowers = content.flowers.Where("Group", FlowerData::FLOWER_GROUP_ID);
    // The underscore keeps one rarity from matching inside another: COMMON would be found in
    // ITEM_FLOWER_COMMONa, but not in ITEM_FLOWER_UNCOMMONa.
    std::erase_if(flowers, [&](const std::string& id) {
        return !Contains(item.ID(), '_' + content.flowers[id]["Rarity"].Text());
    });
    return flowers;
}

void AddMergeTable(const Content& content, Steps& steps) {
    steps.Add(content.upgrades[MERGE_TABLE], Repeatable, {MERGE_TABLE}, {},
              OneEach({HiveManager::HONEY_BUNDLE_ID, HiveManager::SEEDS_BUNDLE_ID,
                       HiveManager::TUTORIAL_SEEDS_BUNDLE_ID, HiveManager::MAKESHIFT_BUNDLE_ID}));
    for (const Field& bundle : content.bundles) {
        ItemCollection contents = OneEach({TOOL_PIECES.begin(), TOOL_PIECES.end()});
        // Collects the items of all selections, so the step gives everything the bundle can hold,
        // not the result of a single roll.
        for (const Field& selection : Content::SelectionsOf(bundle))
            contents = OneEach(selection.ItemIDs(), std::move(contents));
        steps.Add(bundle, Repeatable, {MERGE_TABLE}, OneEach({bundle.ID()}), contents);
    }
    for (const Field& item : content.items) {
        if (!content.IsMergeable(item.ID())) continue;
        // The cost is one item although a merge takes several, so the step tells what can be made,
        // not how many it takes.
        steps.Add(item, Repeatable, {MERGE_TABLE}, OneEach({item.ID()}),
                  OneEach(MergeResultsOf(content, item)));
    }
}

void AddRecipe(const Field& recipe, IDs needs, Steps& steps) {
    const auto& chain = RecipeManager::HIVE_UPGRADE_RECIPE_ORDER;
    const auto link = std::ranges::find(chain, recipe.ID());
    IDs gives{recipe["ResultID"].Text()};
    // A recipe outside the chain has link at end() and the last one at end() - 1, so both fail
    // this test and link[1] stays in range. In a chain of three, the first two recipes also give
    // the ID of the next.
    if (link < chain.end() - 1) gives.push_back(link[1]);
    const bool isOnce = recipe["IsOneOff"].Flag() || link != chain.end();
    steps.Add(recipe, isOnce ? Once : Repeatable, std::move(needs), recipe["RequiredItems"].Amounts(),
              OneEach(gives));
}

void AddCrafting(const Content& content, Steps& steps) {
    for (const auto& [bee, group] : HiveManager::BEE_CRAFTING_STATION_LOOKUP) {
        // Looking up an absent bee would report it as missing, so bees that the content lacks are
        // passed over first.
        if (content.bees.Has(bee)) steps.Add(content.bees[bee], Once, {bee}, {}, OneEach({group}));
    }
    for (const Field& group : content.recipeGroups) {
        for (const std::string& id : group["StarterRecipes"].Texts())
            AddRecipe(content.recipes[id], {group.ID()}, steps);
        // Unlike a starter recipe, a listed one also needs its own ID, which has to come from
        // another step, such as a reward or the previous hive upgrade.
        for (const std::string& id : group["RecipeList"].Texts())
            AddRecipe(content.recipes[id], {group.ID(), id}, steps);
    }
}

// What it takes to get to a building, a site or a friend.
IDs WayTo(const Content& content, const Field& place) {
    return {content.SectionOf(place.ID()), place["RequiredDiscoverTokenID"].Text()};
}

void AddVillage(const Content& content, Steps& steps) {
    for (const Field& section : content.sections) {
        steps.Add(section, Once, {section["UpgradeToken"].Text()}, {},
                  OneEach({section.ID()}, OneEach(section["Campaigns"].Texts())));
    }
    for (const Field& building : content.buildings) {
        // AddCrafting's steps need these group IDs, so rebuilding is what opens the recipes.
        IDs opens = building["StartingRecipeGroups"].Texts();
        opens.push_back(building.ID());
        steps.Add(building, Once, WayTo(content, building), building["RebuildCost"].Amounts(),
                  OneEach(opens, building["RebuildReward"].Amounts()));

        const ItemCollection costs = building["CostForUpgrade"].Amounts();
        const IDs groups = building["RecipeGroupForUnlock"].Texts();
        const IDs tokens = building["RecipeGroupUpgradeToken"].Texts();
        // The three lists run in parallel and the shortest sets the end: 3 costs, 2 groups and 3
        // tokens make 2 upgrades. Paying gives the token, and the token then opens the group. No
        // upgrade waits for the one before it.
        for (std::size_t i = 0; i < std::min({costs.size(), groups.size(), tokens.size()}); ++i) {
            const Field upgrade = building["CostForUpgrade"];
            steps.Add(upgrade, Once, {building.ID()}, {costs[i]}, OneEach({tokens[i]}));
            steps.Add(upgrade, Once, {tokens[i]}, {}, OneEach({groups[i]}));
        }
    }
}

void AddStories(const Content& content, Steps& steps) {
    for (const Field& campaign : content.campaigns) {
        // Starting from the campaign's own ID makes a chain: in campaign A with stories S1 and S2,
        // S1 needs A, S2 needs S1 and completion needs S2. With no stories, completion needs just
        // A.
        std::string previous = campaign.ID();
        for (const std::string& id : campaign["ExpeditionList"].Texts()) {
            const Field story = content.stories[id];
            // A story at exactly the starting power is still Once.
            const bool canFail = story["BeePower"].Number() > BeeManager::STARTING_EXPLORER_BEE_POWER;
            steps.Add(story, canFail ? Risky : Once,
                      {previous, BeeData::JOB_ID_EXPLORER, content.SectionOf(story["LocationID"].Text())},
                      story["RequiredItems"].Amounts(), OneEach({id}, story["RewardItems"].Amounts()));
            previous = id;
        }
        steps.Add(campaign, Once, {previous}, {}, OneEach({campaign["CampaignsOnComplete"].Text()}));
    }
}

// A site or a friendship moves on, so only what its last level gives keeps coming.
void AddSite(const Content& content, const Field& site, Steps& steps) {
    IDs needs = WayTo(content, site);
    needs.push_back(BeeData::JOB_ID_EXPLORER);
    const std::vector<Field> levels = Content::LevelsOfSite(site);
    for (const Field& level : levels) {
        const std::string id = level["ID"].Text();
        // The last level is recognised by its address, so the loop must go by reference over this
        // same vector. A copy would never match.
        steps.Add(level, &level == &levels.back() ? Repeatable : Once, needs,
                  level["RequiredItems"].Amounts(),
                  OneEach({id}, OneEach(level["BonusItems"].ItemIDs(), level["RewardItems"].Amounts())));
        // The way to the site and the explorer are asked for at the first level only, as later
        // ones inherit them through this ID.
        needs = {id};
    }
}

void AddFriend(const Content& content, const Field& forestFriend, Steps& steps) {
    IDs needs = WayTo(content, forestFriend);
    const std::vector<Field> levels = Content::LevelsOfFriend(forestFriend);
    for (const Field& level : levels) {
        const std::string id = level["ID"].Text();
        const Field errand = level["PostCutsceneStorylineRequest"];
        steps.Add(
            level, Once, needs, {},
            OneEach({id, level["PostCutsceneCampaignID"].Text()}, level["LevelReachedRewards"].Amounts()));
        // Gives nothing and exists for its need: the item type asked for must be obtainable.
        steps.Add(errand, Once, {errand.Text()}, {}, {});
        if (&level == &levels.back()) steps.Add(level, Repeatable, {id}, {}, level["VisitRewards"].Amounts());
        // ANY_GIFT is given by the steps of AddGifts, so any one gift item will do for the next
        // level.
        needs = {id, ANY_GIFT};
    }
}

// Any type may come up as an errand.
void AddGifts(const Content& content, Steps& steps) {
    for (const Field& item : content.items) {
        if (!content.IsGift(item.ID())) continue;
        steps.Add(item, Repeatable, {}, OneEach({item.ID()}),
                  OneEach({ANY_GIFT}, OneEach(item["ItemTypes"].Texts())));
    }
    for (const Field& type : content.itemTypes) steps.Add(type, Once, {type.ID()}, {}, {});
}

}  // namespace

std::vector<Step> StepsOf(const Content& content) {
    Steps steps;
    AddLevels(content, steps);
    AddGarden(content, steps);
    AddMergeTable(content, steps);
    AddCrafting(content, steps);
    AddVillage(content, steps);
    AddStories(content, steps);
    for (const Field& site : content.sites) AddSite(content, site, steps);
    for (const Field& forestFriend : content.friends) AddFriend(content, forestFriend, steps);
    AddGifts(content, steps);
    // A member of a local is not moved implicitly, so without std::move the whole list would be
    // copied.
    return std::move(steps.all);
}

}  // namespace Quillmere::ContentCheck
