/*
 * Bundles references to shared managers, data and factories, so that one argument carries them
 * all. It owns nothing: whatever it refers to must outlive it and each object that keeps using it.
 */
#pragma once

#include "core/time/Timer.h"
#include "core/wiring/Forward.h"

namespace Quillmere {

class BeeManager;
class CutsceneManager;
class DataStore;
class ExpeditionManager;
class Inventory;
class ItemManager;
class OverworldManager;
class Random;

// What every story, site and campaign works with.
struct ExpeditionServices {
    const DataStore& dataStore;
    Inventory& inventory;
    ItemManager& itemManager;
    BeeManager& beeManager;
    ExpeditionManager& expeditionManager;
    OverworldManager& overworldManager;
    CutsceneManager& cutsceneManager;
    AnalyticsManager& analyticsManager;
    const Timer::Factory& timerFactory;
    Random& random;
};

}  // namespace Quillmere
