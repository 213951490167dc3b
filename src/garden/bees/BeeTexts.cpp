/*
 * Turns chore IDs and ranks into the English lines that the player reads. ChoreLabel picks a
 * sentence by chore ID and fits the detail into it, handing merge chores on to MergeLabel. Bonus
 * and Improvement choose by job and take their figures from BeeManager's static rank functions.
 * Nothing is kept between calls.
 */
#include "garden/bees/BeeTexts.h"

#include "core/data/DataStore.h"
#include "engine/base/Strings.h"
#include "garden/bees/BeeManager.h"

namespace Quillmere::BeeTexts {
namespace {

constexpr const char* UNKNOWN_CHORE = "String not found for Chore ID";

// Drops the fraction instead of rounding: a multiplier of 0.255 gives 25.
int NectarPercent(int rank) {
    return static_cast<int>(BeeManager::GetBonusNectarMultiplierForRank(rank) * 100.0f);
}

std::string MergeLabel(const DataStore& dataStore, const std::string& detailArg) {
    if (detailArg.empty()) return "Merge Items";
    // Tested before the item lookup, so this word is never taken for an item ID.
    if (detailArg == "PERFECT") return "Perfect (5-Item+) Merges";
    const ItemData* item = dataStore.ItemData().TryGet(detailArg);
    return item ? "Merge " + item->Name : UNKNOWN_CHORE;
}

}  // namespace

std::string ChoreLabel(const DataStore& dataStore, const std::string& choreID, const std::string& detailArg) {
    const FlowerData* flower = dataStore.FlowerData().TryGet(detailArg);
    // A detail that is no known flower ID still gets a readable form, in title case.
    const std::string kind = flower ? flower->Name : ToTitleCase(detailArg);
    const bool isAny = detailArg.empty();

    if (choreID == BeeManager::BEE_CHOREID_NURTURE_FLOWER)
        return isAny ? "Nurture Seedlings" : fmt::format("Nurture ‘{}’ Seedlings", kind);
    if (choreID == BeeManager::BEE_CHOREID_HARVEST_FLOWER)
        return isAny ? "‘Collect’ from Flowers" : fmt::format("‘Collect’ from ‘{}’ Flowers", kind);
    // Here an unknown flower falls back to the general wording, while the two chores above would
    // show the title-cased detail.
    if (choreID == BeeManager::BEE_CHOREID_CLEAR_FLOWER)
        return flower ? fmt::format("Gather ‘{}’ Flowers", kind) : "Gather Flowers";
    if (choreID == BeeManager::BEE_CHOREID_COMPLETE_EXPEDITION)
        return isAny ? "Complete Expeditions"
                     : fmt::format("Complete {} Expeditions", ToTitleCase(detailArg));
    if (choreID == BeeManager::BEE_CHOREID_TRAVEL_TIME) return "Total Travel Time";
    if (choreID == BeeManager::BEE_CHOREID_COMPLETE_RESEARCH) return "Complete Research Projects";
    if (choreID == BeeManager::BEE_CHOREID_CRAFT_ITEM) return "Craft Items";
    if (choreID == BeeManager::BEE_CHOREID_MERGE_ITEM) return MergeLabel(dataStore, detailArg);
    return UNKNOWN_CHORE;
}

std::string Bonus(const std::string& job, int rank) {
    // The first rank has no bonus line, whatever the job.
    if (rank == 1) return "";
    if (job == BeeData::JOB_ID_EXPLORER)
        return fmt::format("Expedition 'Bee Power': {}.", BeeManager::GetBeePowerForRank(rank));
    if (job == BeeData::JOB_ID_GARDENER)
        return fmt::format("{}% bonus Nectar collected from Flowers.", NectarPercent(rank));
    return "";
}

std::string Improvement(const std::string& job, int rank) {
    // Rank 3 is compared with rank 2. The floor keeps rank 0 from asking for the figures of rank
    // -1.
    const int previous = std::max(0, rank - 1);
    if (job == BeeData::JOB_ID_EXPLORER) {
        return fmt::format("Expedition 'Bee Power' increased from {} to {}.",
                           BeeManager::GetBeePowerForRank(previous), BeeManager::GetBeePowerForRank(rank));
    }
    if (job == BeeData::JOB_ID_GARDENER) {
        return fmt::format("Collect an extra {}% Nectar from Flowers (previous bonus: {}%).",
                           NectarPercent(rank), NectarPercent(previous));
    }
    return "";
}

}  // namespace Quillmere::BeeTexts
