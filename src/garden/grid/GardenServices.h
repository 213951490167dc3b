#pragma once

#include "core/time/Timer.h"

namespace Quillmere {

class BeeManager;
class DataStore;
class GardenManager;
class Inventory;
class ItemManager;

// What every flower, tree and mine works with.
struct GardenServices {
    const DataStore& dataStore;
    Inventory& inventory;
    ItemManager& itemManager;
    BeeManager& beeManager;
    GardenManager& gardenManager;
    const Timer::Factory& timerFactory;
};

}  // namespace Quillmere
