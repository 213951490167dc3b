/*
 * Holds the plain records in which stories, sites, campaigns and their manager are saved. A story
 * or a site extends one shared run record, and the manager's record gathers three lists.
 * Boost.Describe lists the members by name for generic code, so a new field must go into its
 * struct and into the macro below it, or it stays undescribed.
 */
#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/progress/ProgressionSequence.h"
#include "core/time/TimerSaveData.h"
#include "world/expeditions/ExpeditionType.h"

namespace Quillmere {

struct ExpeditionSaveData {
    std::optional<TimerSaveData> TimerData;
    std::string ExpeditionID;
    std::vector<std::string> AssignedBees;
    bool IsComplete = false;
    bool ExpeditionSuccess = false;
    bool BonusSuccess = false;
    // The qualified name is needed because the member takes the type's own name and hides it
    // inside the struct.
    Quillmere::ExpeditionType ExpeditionType = Quillmere::ExpeditionType::Story;  // a load goes by the data
};
BOOST_DESCRIBE_STRUCT(ExpeditionSaveData, (),
                      (TimerData, ExpeditionID, AssignedBees, IsComplete, ExpeditionSuccess, BonusSuccess,
                       ExpeditionType))

// Its own two keys are part of the file's format, and always empty.
struct ExpeditionStorySaveData : ExpeditionSaveData {
    std::string LocationID;
    std::string CompleteCutsceneID;
};
// The second argument names the base, through which the shared fields are reached, so only the
// struct's own fields are listed here.
BOOST_DESCRIBE_STRUCT(ExpeditionStorySaveData, (ExpeditionSaveData), (LocationID, CompleteCutsceneID))

struct ExpeditionSiteSaveData : ExpeditionSaveData {
    ProgressionSequenceSaveData ProgressionData;
};
BOOST_DESCRIBE_STRUCT(ExpeditionSiteSaveData, (ExpeditionSaveData), (ProgressionData))

struct ExpeditionCampaignSaveData {
    int CurrentExpeditionIndex = 0;
    std::string CampaignID;
};
BOOST_DESCRIBE_STRUCT(ExpeditionCampaignSaveData, (), (CurrentExpeditionIndex, CampaignID))

struct ExpeditionManagerSaveData {
    std::vector<Quillmere::ExpeditionCampaignSaveData> ExpeditionCampaignSaveData;
    std::vector<Quillmere::ExpeditionStorySaveData> ExpeditionStorySaveData;
    std::vector<Quillmere::ExpeditionSiteSaveData> ExpeditionSiteSaveData;
};
BOOST_DESCRIBE_STRUCT(ExpeditionManagerSaveData, (),
                      (ExpeditionCampaignSaveData, ExpeditionStorySaveData, ExpeditionSiteSaveData))

}  // namespace Quillmere
