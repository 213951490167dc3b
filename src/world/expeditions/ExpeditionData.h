#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/BaseData.h"
#include "core/data/CutsceneData.h"
#include "core/progress/ProgressionSequence.h"
#include "world/expeditions/ExpeditionType.h"

namespace Quillmere {

struct ExpeditionBaseDataRaw : BaseData {
    std::string Name;
    std::string Description;
    std::string ExpeditionType;
    std::string LocationID;
    int ExpeditionTime = 0;  // seconds
    int BeePower = 0;
    int BeePowerBonus = 0;
    std::vector<std::string> RequiredItems;
    std::vector<std::string> RewardItems;
    std::vector<std::string> BonusItems;
};
BOOST_DESCRIBE_STRUCT(ExpeditionBaseDataRaw, (BaseData),
                      (Name, Description, ExpeditionType, LocationID, ExpeditionTime, BeePower, BeePowerBonus,
                       RequiredItems, RewardItems, BonusItems))

struct ExpeditionStoryDataRaw : ExpeditionBaseDataRaw {
    std::string CompleteCutsceneID;
    bool DisplayCutsceneAsOverlay = false;
};
BOOST_DESCRIBE_STRUCT(ExpeditionStoryDataRaw, (ExpeditionBaseDataRaw),
                      (CompleteCutsceneID, DisplayCutsceneAsOverlay))

struct ExpeditionSiteExpeditionDataRaw : ExpeditionBaseDataRaw {
    int ExpeditionsRequired = 0;
};
BOOST_DESCRIBE_STRUCT(ExpeditionSiteExpeditionDataRaw, (ExpeditionBaseDataRaw), (ExpeditionsRequired))

struct ExpeditionSiteDataRaw : ExpeditionBaseDataRaw {
    std::string RequiredDiscoverTokenID;
    std::string DisplayImage;
    ExpeditionSiteExpeditionDataRaw Level1, Level2, Level3;
};
BOOST_DESCRIBE_STRUCT(ExpeditionSiteDataRaw, (ExpeditionBaseDataRaw),
                      (RequiredDiscoverTokenID, DisplayImage, Level1, Level2, Level3))

// What one run of an expedition takes and brings.
struct ExpeditionBaseData : BaseData {
    std::string Name;
    std::string Description;
    std::string LocationID;
    Quillmere::ExpeditionType ExpeditionType = Quillmere::ExpeditionType::Story;
    int Duration = 0;  // seconds
    int BeePower = 0;  // makes success sure
    int BeePowerBonus = 0;
    ItemCollection Cost;
    ItemCollection Reward;
    std::optional<ItemCollection> BonusReward;  // never empty

    static ExpeditionBaseData RefineBaseData(const ExpeditionBaseDataRaw& raw);
};

// An expedition that is won once.
struct ExpeditionStoryData : ExpeditionBaseData {
    Quillmere::CutsceneData CutsceneData;  // played after a success

    static ExpeditionStoryData Refine(const ExpeditionStoryDataRaw& raw);
};

// One level of a site.
struct ExpeditionSiteExpeditionData : ExpeditionBaseData {
    int ExpeditionsRequired = 0;  // runs before the next level; 0 or less stays for ever
};

// An expedition that can be run again and again. Its figures are those of its levels, not its own.
struct ExpeditionSiteData : ExpeditionBaseData {
    static constexpr int NUM_SITE_LEVELS = 3;

    std::string RequiredDiscoverTokenID;  // empty when it is known from the start
    std::string DisplayImage;
    // Both hold the three levels and then an endless copy of the third.
    std::vector<ExpeditionSiteExpeditionData> LevelData;
    ProgressionSequence::Elements ProgressionStages;

    static ExpeditionSiteData Refine(const ExpeditionSiteDataRaw& raw);
};

// A chain of stories.
struct ExpeditionCampaignData : BaseData {
    std::string Name;
    std::string Description;
    std::vector<std::string> ExpeditionList;
    std::string CampaignsOnComplete;  // the one that follows; may be empty
};
BOOST_DESCRIBE_STRUCT(ExpeditionCampaignData, (BaseData),
                      (Name, Description, ExpeditionList, CampaignsOnComplete))

}  // namespace Quillmere
