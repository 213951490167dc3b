/*
 * Builds a planted flower from its save data and maps its stage index to nurturing, harvesting or
 * clearing.
 */
#include "garden/plants/Flower.h"

#include "core/data/DataStore.h"

namespace Quillmere {

Flower::Flower(const FlowerSaveData& saveData, const GardenServices& services)
    : Plant(saveData, KindOf(saveData, services.dataStore.FlowerData(), "Flower").ProgressionStages,
            services),
      _data(services.dataStore.FlowerData().Get(ItemID())) {
    // Reads _data, so it has to wait until the members are set.
    UpdatePrices();
}

bool Flower::IsDiscovered() const {
    return Services().gardenManager.GetIsFlowerDiscovered(ItemID());
}

// An index other than 0 or 1 gives Clearing, so 2 and 3 read alike.
Flower::FlowerStage Flower::GetFlowerStage(int stageIndex) {
    if (stageIndex == 0) return FlowerStage::Nurturing;
    return stageIndex == 1 ? FlowerStage::Harvesting : FlowerStage::Clearing;
}

void Flower::UpdatePrices() {
    if (_data.Group == FlowerData::FLOWER_GROUP_ID) Progression().UpdateFlowerCostsAndRewards();
}

}  // namespace Quillmere
