/*
 * Bundles references to the managers that tutorial steps use, so that one argument gives a goal
 * function access to them. It owns none of them, so they must outlive it.
 */
#pragma once

#include "core/wiring/Forward.h"

namespace Quillmere {

class BeeManager;
class CutsceneManager;
class ExpeditionManager;
class GardenManager;
class HiveManager;
class Inventory;
class MergeTableGridManager;
class MilestoneManager;
class SceneLoader;
class TutorialManager;

// The parts of the game that the tutorial's steps watch and call.
struct TutorialServices {
    GardenManager& gardenManager;
    BeeManager& beeManager;
    const MilestoneManager& milestoneManager;
    SceneLoader& sceneLoader;
    HiveManager& hiveManager;
    MergeTableGridManager& mergeTableGridManager;
    Inventory& inventory;
    ExpeditionManager& expeditionManager;
    CutsceneManager& cutsceneManager;
    AnalyticsManager& analyticsManager;
    // TutorialManager holds a reference to this struct in turn.
    TutorialManager& tutorialManager;
};

}  // namespace Quillmere
