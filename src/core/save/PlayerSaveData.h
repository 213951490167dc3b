/*
 * Gathers the state of the game's services into one structure, which SaveManager turns into JSON
 * text and back. The member names serve as the keys in the file. The version sits in a record of
 * its own, so that it can be read before the rest is interpreted.
 */
#pragma once

#include <boost/describe.hpp>

#include "core/items/InventoryItems.h"
#include "core/progress/EnergyManagerSaveData.h"
#include "core/progress/MilestoneManagerSaveData.h"
#include "core/time/TimeManagerSaveData.h"
#include "garden/bees/BeeManagerSaveData.h"
#include "garden/grid/GardenManagerSaveData.h"
#include "hive/bundles/HiveManagerSaveData.h"
#include "hud/collection/CollectionUIInformationSaveData.h"
#include "shell/audio/AudioControllerSaveData.h"
#include "shell/device/HapticFeedbackSaveData.h"
#include "story/cutscenes/CutsceneManagerSaveData.h"
#include "story/tutorial/TutorialManagerSaveData.h"
#include "world/expeditions/ExpeditionManagerSaveData.h"
#include "world/friends/ForestFriendManagerSaveData.h"
#include "world/overworld/OverworldManagerSaveData.h"

namespace Quillmere {

struct SaveInformation {
    // The one version that is written and accepted. Changing it starts every player's game anew.
    static constexpr int SAVE_VERSION_SPEC = 28;

    // The default stamps new save data with the current version without any further step.
    int SaveVersion = SAVE_VERSION_SPEC;
};
BOOST_DESCRIBE_STRUCT(SaveInformation, (), (SaveVersion))

// The whole save file: the inventory and one record for each service that keeps state.
struct PlayerSaveData {
    // Types are qualified where the member has the same name, because inside the struct that name
    // would otherwise mean the member.
    Quillmere::SaveInformation SaveInformation;
    // The one record a save must contain: SaveManager treats a file without it as broken.
    Quillmere::InventoryCategories InventoryCategories;
    Quillmere::TimeManagerSaveData TimeManagerSaveData;
    Quillmere::GardenManagerSaveData GardenManagerSaveData;
    Quillmere::HiveManagerSaveData HiveManagerSaveData;
    Quillmere::OverworldManagerSaveData OverworldManagerSaveData;
    Quillmere::ForestFriendManagerSaveData ForestFriendManagerSaveData;
    Quillmere::MilestoneManagerSaveData MilestoneManagerSaveData;
    Quillmere::ExpeditionManagerSaveData ExpeditionManagerSaveData;
    Quillmere::BeeManagerSaveData BeeManagerSaveData;
    Quillmere::EnergyManagerSaveData EnergyManagerSaveData;
    Quillmere::CutsceneManagerSaveData CutsceneManagerSaveData;
    HapticFeedbackSaveData HapticsFeedSaveData;
    Quillmere::TutorialManagerSaveData TutorialManagerSaveData;
    Quillmere::AudioControllerSaveData AudioControllerSaveData;
    CollectionUIInformationSaveData CollectionUISaveData;
    // Set when a save of another version is replaced by a new game; a broken save does not set it.
    bool ShouldGiveResetCompensation = false;
};
// A new member must be listed here as well, or it is neither written nor read back.
BOOST_DESCRIBE_STRUCT(PlayerSaveData, (),
                      (SaveInformation, InventoryCategories, TimeManagerSaveData, GardenManagerSaveData,
                       HiveManagerSaveData, OverworldManagerSaveData, ForestFriendManagerSaveData,
                       MilestoneManagerSaveData, ExpeditionManagerSaveData, BeeManagerSaveData,
                       EnergyManagerSaveData, CutsceneManagerSaveData, HapticsFeedSaveData,
                       TutorialManagerSaveData, AudioControllerSaveData, CollectionUISaveData,
                       ShouldGiveResetCompensation))

}  // namespace Quillmere
