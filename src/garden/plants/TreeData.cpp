/*
 * Turns a raw tree record into game data with five progression stages, each built from its own
 * three numbers.
 */
#include "garden/plants/TreeData.h"

#include "core/items/CurrencyType.h"

namespace Quillmere {
namespace {

// Shared by all five stages; only count, cooldown and fruit differ.
constexpr int ENERGY_COST = 5;

}  // namespace

TreeData TreeData::Refine(const TreeDataRaw& raw) {
    const auto stage = [&raw](const char* key, int nurtures, int cooldown, int fruit) {
        ProgressionSequenceElement element{.DisplayKey = key,
                                           .InteractionTarget = nurtures,
                                           .InteractionDuration = cooldown,
                                           .Cost = ItemCollection{{CurrencyType::Energy, ENERGY_COST}}};
        // Without fruit the reward is left unset rather than holding an entry of amount 0; 3 fruit
        // give one entry with amount 3.
        if (fruit > 0) element.InteractionReward = ItemCollection{{raw.FruitReward, fruit}};
        return element;
    };
    // The calls stay in this order because a stage's place in the list is its index.
    return {{raw.ID},
            raw.Name,
            raw.Plural,
            {stage("Stage1", raw.Stage1Nurtures, raw.Stage1Cooldown, raw.Stage1NumFruit),
             stage("Stage2", raw.Stage2Nurtures, raw.Stage2Cooldown, raw.Stage2NumFruit),
             stage("Stage3", raw.Stage3Nurtures, raw.Stage3Cooldown, raw.Stage3NumFruit),
             stage("Stage4", raw.Stage4Nurtures, raw.Stage4Cooldown, raw.Stage4NumFruit),
             stage("Stage5", raw.Stage5Nurtures, raw.Stage5Cooldown, raw.Stage5NumFruit)}};
}

}  // namespace Quillmere
