/*
 * Holds the garden's data, its flowers, mines, trees, bees and flight clips, to rules that tie the
 * tables to one another and to constants of the game's code. CheckGarden walks each table and
 * hands its records to a function for that kind. None of them returns a result or keeps state:
 * what is wrong goes out through the reports of Field and Table. A bee's ranks pass from CheckBee
 * to CheckChores, which asks IsCounted about each chore.
 */
#include "content/Rules.h"
#include "core/data/DataStore.h"
#include "garden/bees/BeeManager.h"

namespace Quillmere::ContentCheck {
namespace {

const auto& RARITIES = FlowerData::FLOWER_RARITY_LIST;

void CheckFlower(const Content& content, const Field& flower) {
    flower["Group"].IsOneOf({FlowerData::FLOWER_GROUP_ID, FlowerData::BUSH_GROUP_ID});
    flower["Rarity"].IsOneOf({RARITIES.begin(), RARITIES.end()});
    for (const char* key : {"NurtureSteps", "NurtureCooldown", "NumHarvests", "PetalsDropped"})
        flower[key].AtLeast(1);
    content.IsCost(flower["PurchaseCost"]);
    // The name is stored in two tables, and both must agree. CheckGarden looks the other way too,
    // from each stored name to its flower.
    content.flowerNames[flower.ID()]["FlowerName"].Is(flower["Name"].Text());

    // A bush pays an item and no nectar, a flower nectar and no item.
    if (flower["Group"].Text() == FlowerData::BUSH_GROUP_ID) {
        flower["NectarPerHarvest"].Equals(0);
        flower["ItemPerHarvest"].Names(content.items);
    } else {
        flower["NectarPerHarvest"].Equals(FlowerData::NECTAR_REWARD_MULTIPLIER);
        flower["ItemPerHarvest"].Is("");
        // Harvest number n is taken to cost n times the multiplier, so the last one is the
        // dearest. With 10 harvests and a multiplier of 2, say, it costs 20, and a cap of 19 would
        // be reported.
        const double lastHarvest = flower["NumHarvests"].Number() * FlowerData::ENERGY_COST_MULTIPLIER;
        flower["NumHarvests"].Expect(lastHarvest <= content.energy["BaseMaxEnergy"].Number(),
                                     "the last harvest costs more than the energy cap");
    }
}

void CheckWeeklyPools(const Content& content) {
    // The sizes follow the order of RARITIES and are read by the same index. RARITIES must not
    // grow longer than this array, or the loop reads past its end.
    constexpr std::array POOL_SIZES = {3, 2, 2, 1, 1};
    const IDs flowers = content.flowers.Where("Group", FlowerData::FLOWER_GROUP_ID);
    for (std::size_t i = 0; i < RARITIES.size(); ++i) {
        // The rarity list can hold bushes as well, so only IDs that are also in the flower group
        // count. Two flowers and a bush of the first rarity make 2, which is below 3 and is
        // reported.
        const auto count = std::ranges::count_if(content.flowers.Where("Rarity", RARITIES[i]),
                                                 [&](const std::string& id) { return IsAmong(flowers, id); });
        if (count < POOL_SIZES[i])
            content.flowers.Report(fmt::format("too few {} flowers for the weekly pool", RARITIES[i]));
    }
}

void CheckMine(const Content& content, const Field& mine) {
    mine["NumHarvests"].AtLeast(1);
    content.IsCost(mine["HarvestCost"]);
    content.IsReward(mine["HarvestReward"]);
    mine["HarvestReward"].HasEntries();
}

void CheckTree(const Content& content, const Field& tree) {
    tree["FruitReward"].Names(content.items);
    // Covers Stage1Nurtures to Stage5Nurtures.
    for (const Field& nurtures : tree.Numbered("Stage{}Nurtures", 5)) nurtures.AtLeast(1);
}

// Whether anything in the game counts that chore for that bee.
bool IsCounted(const Content& content, const Field& bee, const std::string& chore,
               const std::string& detail) {
    // An empty detail passes wherever the chore itself does; a detail must be one that fits the
    // chore.
    const bool isPlain = detail.empty();
    if (bee["Job"].Text() == BeeData::JOB_ID_GARDENER) {
        const bool isOfFlower = isPlain || content.flowers.Has(detail);
        // Clearing takes a flower's ID but no rarity, unlike nurturing and harvesting below.
        if (chore == BeeManager::BEE_CHOREID_CLEAR_FLOWER) return isOfFlower;
        return (chore == BeeManager::BEE_CHOREID_NURTURE_FLOWER ||
                chore == BeeManager::BEE_CHOREID_HARVEST_FLOWER) &&
               (isOfFlower || IsAmong(RARITIES, detail));
    }
    if (bee["Job"].Text() == BeeData::JOB_ID_EXPLORER) {
        if (chore == BeeManager::BEE_CHOREID_TRAVEL_TIME) return isPlain;
        return chore == BeeManager::BEE_CHOREID_COMPLETE_EXPEDITION &&
               IsAmong(IDs{"", "STORY", "SITE", "DISCOVERY"}, detail);
    }
    // This crafter is told apart by her ID and not by her job, since she researches and merges
    // while the last return allows nothing but crafting. A bee with an unknown job ends up there
    // too; CheckBee reports the job itself.
    if (bee.ID() == BeeManager::BEE_CRAFTER_01) {
        if (chore == BeeManager::BEE_CHOREID_COMPLETE_RESEARCH) return isPlain;
        return chore == BeeManager::BEE_CHOREID_MERGE_ITEM &&
               (isPlain || detail == "PERFECT" || content.IsMergeable(detail));
    }
    return chore == BeeManager::BEE_CHOREID_CRAFT_ITEM && (isPlain || content.recipes.Has(detail));
}

void CheckChores(const Content& content, const Field& bee, const Field& rank) {
    const Field list = rank["ChoreListChoreID"];
    // The three lists are parallel: entry i of each belongs to chore i.
    rank["ChoreListDetailArg"].IsAsLongAs(list);
    rank["ChoreListTarget"].IsAsLongAs(list);
    for (const Field& target : rank["ChoreListTarget"].Entries()) target.AtLeast(1);

    const IDs chores = list.Texts();
    const IDs details = rank["ChoreListDetailArg"].Texts();
    IDs keys;
    // Unequal lengths have been reported above; stopping at the shorter list keeps both indexes in
    // range.
    for (std::size_t i = 0; i < std::min(chores.size(), details.size()); ++i) {
        // The key is built from chore and detail together, so one chore may appear twice in a rank
        // with different details.
        keys.push_back(BeeManager::GenerateIDForChore(chores[i], details[i]));
        list.Expect(IsCounted(content, bee, chores[i], details[i]), "nothing counts {} for her", keys.back());
    }
    list.HasNoRepeats(keys);
}

void CheckBee(const Content& content, const Field& bee) {
    bee["Job"].IsOneOf({BeeData::JOB_ID_GARDENER, BeeData::JOB_ID_EXPLORER, BeeData::JOB_ID_CRAFTER});
    // A name is also that of a skin.
    if (bee["Job"].Text() == BeeData::JOB_ID_GARDENER) bee["Name"].IsOneOf({"Beatrice", "Marie", "Raquel"});
    if (bee["Job"].Text() == BeeData::JOB_ID_EXPLORER)
        bee["Name"].IsOneOf({"Vivian", "Dana", "Zala", "Samia"});
    if (bee["Job"].Text() == BeeData::JOB_ID_CRAFTER)
        bee["ID"].IsOneOf({BeeManager::BEE_CRAFTER_01, BeeManager::BEE_CRAFTER_02});

    for (int number = 1; const Field& rank : Content::RanksOf(bee)) {
        rank["RankName"].IsWritten();
        content.NamesCutsceneOrIsEmpty(rank["IntroCutscene"]);
        // The test is strict and counting starts at 1, so only the rank numbered BEE_RANKS may go
        // without chores.
        if (number++ < Content::BEE_RANKS) rank["ChoreListChoreID"].HasEntries();
        CheckChores(content, bee, rank);
    }
}

// Without these clips a bee does not move.
void CheckFlightClips(const Content& content) {
    for (const char* action :
         {"Expedition", "Harvest", "Nurture", "Clear", "Inspection", "HiveHang", "Forage", "Interaction"}) {
        // Each action needs both phases, such as ExpeditionTravel and ExpeditionReturn: 8 actions
        // make 16 lists.
        for (const char* phase : {"Travel", "Return"})
            content.beeAnimations[fmt::format("{}{}", action, phase)].HasEntries();
    }
}

}  // namespace

void CheckGarden(const Content& content) {
    for (const Field& flower : content.flowers) CheckFlower(content, flower);
    for (const Field& name : content.flowerNames) name["FlowerID"].Names(content.flowers);
    CheckWeeklyPools(content);
    for (const Field& mine : content.mines) CheckMine(content, mine);
    for (const Field& tree : content.trees) CheckTree(content, tree);
    for (const Field& bee : content.bees) CheckBee(content, bee);
    // Stricter than CheckBee, which would accept any of the three gardener names for her.
    content.bees[BeeManager::BEE_GARDENER_01]["Name"].Is("Beatrice");
    CheckFlightClips(content);
}

}  // namespace Quillmere::ContentCheck
