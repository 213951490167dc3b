#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/BaseData.h"
#include "core/progress/ProgressionSequence.h"
#include "engine/base/Color.h"

namespace Quillmere {

struct BeeActionsDurations;

// What a flower's record holds both in the file and in the game.
struct FlowerProperties : BaseData {
    std::string Name;
    std::string Plural;
    std::string SciName;
    std::string Description;
    std::string Rarity;
    std::string Group;
};
BOOST_DESCRIBE_STRUCT(FlowerProperties, (BaseData), (Name, Plural, SciName, Description, Rarity, Group))

struct FlowerDataRaw : FlowerProperties {
    std::string PetalRGB;  // as in HTML; empty is white
    int NurtureSteps = 0;
    int NurtureCooldown = 0;  // seconds, also of the clearing
    int NectarPerHarvest = 0;
    int NumHarvests = 0;
    int PetalsDropped = 0;
    std::string ItemPerHarvest;
    std::vector<std::string> PurchaseCost;
};
BOOST_DESCRIBE_STRUCT(FlowerDataRaw, (FlowerProperties),
                      (PetalRGB, NurtureSteps, NurtureCooldown, NectarPerHarvest, NumHarvests, PetalsDropped,
                       ItemPerHarvest, PurchaseCost))

// A kind of flower or bush. Its ID is also the item ID of its seed.
struct FlowerData : FlowerProperties {
    // Each harvest of a flower costs and pays more than the last; a bush's are all alike.
    static constexpr const char* FLOWER_GROUP_ID = "FLOWER";
    static constexpr const char* BUSH_GROUP_ID = "BUSH";
    static constexpr const char* FLOWERITEM_PREFIX = "ITEM_FLOWER";
    static constexpr const char* CLEAR_LEGENDARY_FLOWER_REWARD = "BUNDLE_HC";
    static constexpr const char* FLOWER_UNKNOWN_ID = "FLOWER_UNKNOWN";

    static constexpr const char* FLOWER_RARITY_COMMON = "COMMON";
    static constexpr const char* FLOWER_RARITY_UNCOMMON = "UNCOMMON";
    static constexpr const char* FLOWER_RARITY_RARE = "RARE";
    static constexpr const char* FLOWER_RARITY_EPIC = "EPIC";
    static constexpr const char* FLOWER_RARITY_LEGENDARY = "LEGENDARY";
    static constexpr std::array FLOWER_RARITY_LIST = {FLOWER_RARITY_COMMON, FLOWER_RARITY_UNCOMMON,
                                                      FLOWER_RARITY_RARE, FLOWER_RARITY_EPIC,
                                                      FLOWER_RARITY_LEGENDARY};

    static constexpr int ENERGY_COST_MULTIPLIER = 2;
    static constexpr int NECTAR_REWARD_MULTIPLIER = 2;
    static constexpr int ENERGY_COST_HARVEST_SHRUB = 5;
    static constexpr int XP_REWARD_NUTURE = 1;
    static constexpr int XP_REWARD_HARVEST = 1;
    static constexpr int XP_REWARD_CLEAR = 1;

    Color PetalColor;
    ProgressionSequence::Elements ProgressionStages;
    ItemCollection TotalYieldItemAmounts;
    ItemCollection PurchaseCost;
    int TotalNurtureTime = 0;  // seconds
    int TotalHarvestEnergy = 0;

    static FlowerData Refine(const FlowerDataRaw& raw, const BeeActionsDurations& durations);
    // The mergeable seed of the next rarity. Throws ArgumentError where there is none.
    static std::string GenerateMergeableSeedItemID(const std::string& rarity);
    static int CalcuateNectarCollectSoFar(int numHarvestSoFar);
};

}  // namespace Quillmere
