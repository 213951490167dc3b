#pragma once

#include "story/tutorial/Tutorial.h"
#include "story/tutorial/TutorialServices.h"

// What the main tutorial's steps wait for. Each begins the current step: it completes the step at once where
// the game is already past it, and otherwise listens. Those that count do so up to the step's target.
namespace Quillmere::TutorialGoals {

using Goal = void(const TutorialServices& game, Tutorial& tutorial);

Goal NurturesStarted;
Goal HarvestsStarted;
// These two then make up the experience that is missing for that level, whose rewards the next steps need.
Goal HarvestsStartedForLevelFour;
Goal NurturesStartedForLevelFive;

Goal ExperienceChanged;
Goal ExperienceGained;
Goal NectarCollected;
Goal SeedlingsPlanted;

// The progress of these two is the nectar in hand, so it can also fall.
Goal NectarHeld;
Goal NectarHeldForRepair;

Goal InGarden;
Goal InGardenUnlessRepairIsCovered;
Goal InHive;
Goal OnMap;

Goal HiveRepaired;
Goal BothCollectorsTapped;
Goal ItemsMerged;
Goal FogMachineBuilt;
Goal ExpeditionStarted;
// Ends with the closing dialog.
Goal OvergrowthCleared;

}  // namespace Quillmere::TutorialGoals
