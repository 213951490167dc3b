/*
 * Turns a raw mine record into game data with a single progression stage.
 */
#include "garden/plants/MineData.h"

namespace Quillmere {

MineData MineData::Refine(const MineDataRaw& raw) {
    const ProgressionSequenceElement stage{.DisplayKey = "Active",
                                           .InteractionTarget = raw.NumHarvests,
                                           .Cost = ParseItemCollection(raw.HarvestCost),
                                           .InteractionReward = ParseItemCollection(raw.HarvestReward)};
    // Positional: the inner braces fill BaseData, and the rest follow MineData's field order.
    return {{raw.ID}, raw.Name, raw.Plural, {stage}, raw.Footprint};
}

}  // namespace Quillmere
