/*
 * Builds a tree from its save data, with the stages of its TreeData record.
 */
#include "garden/plants/Tree.h"

#include "core/data/DataStore.h"

namespace Quillmere {

Tree::Tree(const TreeSaveData& saveData, const GardenServices& services)
    : Plant(saveData, KindOf(saveData, services.dataStore.TreeData(), "Tree").ProgressionStages, services) {}

}  // namespace Quillmere
