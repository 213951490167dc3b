#pragma once

#include "garden/grid/GardenEntityFactory.h"
#include "garden/grid/ProgressableEntity.h"

namespace Quillmere {

// An obstacle that goes after its cost has been paid a few times. It needs no bee, and pays without a tap.
class Mine final : public ProgressableEntity {
public:
    using Factory = GardenEntityFactory<Mine, MineSaveData>;

    MineSaveData SaveData() const { return {ProgressSaveData()}; }

private:
    friend Factory;

    Mine(const MineSaveData& saveData, const GardenServices& services);

    void OnTimerComplete() override;
};

}  // namespace Quillmere
