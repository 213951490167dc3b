#pragma once

#include "garden/grid/GardenEntityFactory.h"
#include "garden/plants/Plant.h"

namespace Quillmere {

// A plant that bears fruit through five stages.
class Tree final : public Plant {
public:
    using Factory = GardenEntityFactory<Tree, TreeSaveData>;

    TreeSaveData SaveData() const { return {ProgressSaveData()}; }

private:
    friend Factory;

    Tree(const TreeSaveData& saveData, const GardenServices& services);
};

}  // namespace Quillmere
