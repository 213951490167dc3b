#pragma once

#include "garden/grid/GardenEntityFactory.h"
#include "garden/plants/FlowerData.h"
#include "garden/plants/Plant.h"

namespace Quillmere {

// A planted seed, which is nurtured, harvested and at last cleared.
class Flower final : public Plant {
public:
    using Factory = GardenEntityFactory<Flower, FlowerSaveData>;
    enum class FlowerStage { Nurturing, Harvesting, Clearing };

    FlowerSaveData SaveData() const { return {ProgressSaveData()}; }

    Color PetalColor() const { return _data.PetalColor; }
    const std::string& Rarity() const { return _data.Rarity; }
    bool IsDiscovered() const;

    // A complete flower still reads as Clearing.
    FlowerStage GetFlowerStage() const { return GetFlowerStage(CurrentStageIndex()); }
    static FlowerStage GetFlowerStage(int stageIndex);

private:
    friend Factory;

    Flower(const FlowerSaveData& saveData, const GardenServices& services);

    void UpdatePrices() override;

    const FlowerData& _data;
};

}  // namespace Quillmere
