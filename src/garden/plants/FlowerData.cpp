/*
 * Turns a raw flower record into the one the game uses, with its petal colour, three progression
 * stages and totals. Refine calls the helpers, each of which reads the raw record on its own. A
 * malformed colour or an unknown rarity throws ArgumentError, so such a record yields no
 * FlowerData.
 */
#include "garden/plants/FlowerData.h"

#include "core/items/CurrencyType.h"
#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "garden/bees/BeeActionsDurations.h"

namespace Quillmere {
namespace {

// step + 2 step + ... + count step
int RisingSum(int step, std::int64_t count) {
    // Step 2 and count 3 give 2 * 6 = 12. The inner Saturated brings the triangular number back to
    // int, so that its 64-bit product with step can't overflow.
    return Saturated(std::int64_t{step} * Saturated(count * (count + 1) / 2));
}

// XP is part of every harvest; item and nectar are added only where the record has them.
ItemCollection HarvestReward(const FlowerDataRaw& raw) {
    ItemCollection reward;
    if (!raw.ItemPerHarvest.empty()) reward.emplace_back(raw.ItemPerHarvest, 1);
    if (raw.NectarPerHarvest > 0) reward.emplace_back(CurrencyType::Nectar, raw.NectarPerHarvest);
    reward.emplace_back(CurrencyType::XP, FlowerData::XP_REWARD_HARVEST);
    return reward;
}

// Legendary is singled out because GenerateMergeableSeedItemID throws for it. A COMMON flower pays
// ITEM_FLOWER_UNCOMMONa.
ItemCollection ClearingReward(const FlowerDataRaw& raw) {
    const std::string prize = raw.Rarity == FlowerData::FLOWER_RARITY_LEGENDARY
                                  ? FlowerData::CLEAR_LEGENDARY_FLOWER_REWARD
                                  : FlowerData::GenerateMergeableSeedItemID(raw.Rarity);
    return {{CurrencyType::Petal, raw.PetalsDropped},
            {CurrencyType::XP, FlowerData::XP_REWARD_CLEAR},
            {prize, 1}};
}

// Order matters, since Flower::GetFlowerStage takes index 0 as nurturing, 1 as harvesting and the
// rest as clearing.
ProgressionSequence::Elements Stages(const FlowerDataRaw& raw, const BeeActionsDurations& durations) {
    return {
        {.DisplayKey = "Seedling",
         .InteractionTarget = raw.NurtureSteps,
         .InteractionDuration = raw.NurtureCooldown,
         .InteractionReward = ItemCollection{{CurrencyType::XP, FlowerData::XP_REWARD_NUTURE}}},
        {.DisplayKey = "Established",
         .InteractionTarget = raw.NumHarvests,
         .InteractionDuration = static_cast<int>(durations.Harvest_TravelToTargetDuration +
                                                 durations.Harvest_PerformActionDuration),
         .Cost = ItemCollection{{CurrencyType::Energy, FlowerData::ENERGY_COST_HARVEST_SHRUB}},
         .InteractionReward = HarvestReward(raw)},
        {.DisplayKey = "Depleted",
         .InteractionDuration = raw.NurtureCooldown,
         .CompletionReward = ClearingReward(raw)},
    };
}

ItemCollection TotalYield(const FlowerDataRaw& raw) {
    ItemCollection yield;
    if (raw.NectarPerHarvest > 0)
        yield.emplace_back(CurrencyType::Nectar, RisingSum(raw.NectarPerHarvest, raw.NumHarvests));
    if (!raw.ItemPerHarvest.empty()) yield.emplace_back(raw.ItemPerHarvest, raw.NumHarvests);
    yield.emplace_back(CurrencyType::Petal, raw.PetalsDropped);
    return yield;
}

// Three harvests cost a flower 2 + 4 + 6 = 12 energy, and a plant of another group 3 * 5 = 15.
int TotalEnergy(const FlowerDataRaw& raw) {
    if (raw.Group == FlowerData::FLOWER_GROUP_ID)
        return RisingSum(FlowerData::ENERGY_COST_MULTIPLIER, raw.NumHarvests);
    return Saturated(std::int64_t{FlowerData::ENERGY_COST_HARVEST_SHRUB} * raw.NumHarvests);
}

// Empty text isn't an error and gives the default Color.
Color ParsePetalColor(const std::string& text) {
    if (text.empty()) return {};
    if (const auto color = Color::FromHtml(text)) return *color;
    throw ArgumentError("PetalRGB'{}' in incorrect format", text);
}

}  // namespace

// Positional, in the order of FlowerData's fields. TotalYield and PurchaseCost share a type, as do
// the last two ints, so swapping such a pair would still compile. Four nurture steps of 30 seconds
// make a TotalNurtureTime of 120.
FlowerData FlowerData::Refine(const FlowerDataRaw& raw, const BeeActionsDurations& durations) {
    return {static_cast<const FlowerProperties&>(raw),
            ParsePetalColor(raw.PetalRGB),
            Stages(raw, durations),
            TotalYield(raw),
            ParseItemCollection(raw.PurchaseCost),
            Saturated(std::int64_t{raw.NurtureSteps} * raw.NurtureCooldown),
            TotalEnergy(raw)};
}

// Finds the rarity in the list and takes its successor. The last entry is never compared, so
// LEGENDARY throws like an unknown name.
std::string FlowerData::GenerateMergeableSeedItemID(const std::string& rarity) {
    for (std::size_t next = 1; next < FLOWER_RARITY_LIST.size(); ++next) {
        if (rarity == FLOWER_RARITY_LIST[next - 1])
            return fmt::format("{}_{}a", FLOWERITEM_PREFIX, FLOWER_RARITY_LIST[next]);
    }
    throw ArgumentError("Incorrect rarirty value: {}", rarity);
}

// After 3 harvests this is 2 + 4 + 6 = 12.
int FlowerData::CalcuateNectarCollectSoFar(int numHarvestSoFar) {
    return RisingSum(NECTAR_REWARD_MULTIPLIER, numHarvestSoFar);
}

}  // namespace Quillmere
