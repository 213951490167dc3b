#pragma once

#include <boost/describe.hpp>

#include "core/items/InventoryItems.h"
#include "core/progress/EnergyManagerSaveData.h"
#include "core/progress/MilestoneManagerSaveData.h"
#include "core/time/TimeManagerSaveData.h"
#include "garden/bees/BeeManagerSaveData.h"
#include "garden/grid/GardenManagerSaveData.h"
#include "shell/audio/AudioControllerSaveData.h"
#include "shell/device/HapticFeedbackSaveData.h"
#include "story/cutscenes/CutsceneManagerSaveData.h"
#include "world/expeditions/ExpeditionManagerSaveData.h"
#include "world/overworld/OverworldManagerSaveData.h"

namespace Quillmere {

struct SaveInformation {
    // The one version that is written and accepted. Changing it starts every player's game anew.
    static constexpr int SAVE_VERSION_SPEC = 28;

    int SaveVersion = SAVE_VERSION_SPEC;
};
BOOST_DESCRIBE_STRUCT(SaveInformation, (), (SaveVersion))

// The whole save file: the inventory and one record for each service that keeps state.
struct PlayerSaveData {
    Quillmere::SaveInformation SaveInformation;
    Quillmere::InventoryCategories InventoryCategories;
    Quillmere::TimeManagerSaveData TimeManagerSaveData;
    Quillmere::GardenManagerSaveData GardenManagerSaveData;
    Quillmere::OverworldManagerSaveData OverworldManagerSaveData;
    Quillmere::MilestoneManagerSaveData MilestoneManagerSaveData;
    Quillmere::ExpeditionManagerSaveData ExpeditionManagerSaveData;
    Quillmere::BeeManagerSaveData BeeManagerSaveData;
    Quillmere::EnergyManagerSaveData EnergyManagerSaveData;
    Quillmere::CutsceneManagerSaveData CutsceneManagerSaveData;
    HapticFeedbackSaveData HapticsFeedSaveData;
    Quillmere::AudioControllerSaveData AudioControllerSaveData;
    bool ShouldGiveResetCompensation = false;
};
BOOST_DESCRIBE_STRUCT(PlayerSaveData, (),
                      (SaveInformation, InventoryCategories, TimeManagerSaveData, GardenManagerSaveData,
                       OverworldManagerSaveData, MilestoneManagerSaveData, ExpeditionManagerSaveData,
                       BeeManagerSaveData, EnergyManagerSaveData, CutsceneManagerSaveData,
                       HapticsFeedSaveData, AudioControllerSaveData, ShouldGiveResetCompensation))

}  // namespace Quillmere
