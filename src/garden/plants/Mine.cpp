/*
 * Builds a mine from its save data and collects its rewards by itself when its timer completes.
 */
#include "garden/plants/Mine.h"

#include "core/data/DataStore.h"

namespace Quillmere {

Mine::Mine(const MineSaveData& saveData, const GardenServices& services)
    : ProgressableEntity(saveData, KindOf(saveData, services.dataStore.MineData(), "Mine").ProgressionStages,
                         services) {
    SetFootprint(Footprint(services.dataStore.MineData().Get(ItemID()).Footprint));
}

void Mine::OnTimerComplete() {
    // The base handles the completion before the rewards are collected.
    ProgressableEntity::OnTimerComplete();
    CollectRewards();
}

}  // namespace Quillmere
