#pragma once

#include "support/GameTest.h"

namespace Quillmere {

// Adds a small island to a GameTest, or to a fixture derived from one. Every run takes 60 s unless it says
// so.
//   C001         STORY_FOG    power 50; costs 5 nectar; pays UPGRADE_CLEARFOG_MEADOW; cutscene FOG_LIFTS
//                STORY_POND   a discovery; power 100, bonus 200; pays DISCOVERY_POND and 2 ITEM_PLANK, bonus
//                3 HC
//   C002         STORY_HILL   follows C001
//   MEADOW       the campaign C_MEADOW (STORY_MEADOW), both sites and BUILDING_MILL
//   SITE_GROVE   levels of 2, 1 and 1 runs; power 100; 10, 20 and 30 s for 1, 2 and 3 ITEM_PLANK
//   SITE_POND    needs DISCOVERY_POND; power 50
//   CLIFFS       opened by UPGRADE_CLEARFOG_CLIFFS; BUILDING_HUT, which needs DISCOVERY_HUT and costs nothing
//   BUILDING_MILL  2 ITEM_PLANK rebuild it, for 3 HC and 1 ITEM_PLANK; GROUP_FLOUR, and for 4 nectar
//   GROUP_BREAD. The first lists RECIPE_SHELF, which costs 1 ITEM_PLANK and is not known yet.
// The six explorers have 50 power each and are not owned yet.
template <class Fixture>
class WithWorld : public Fixture {
protected:
    WithWorld() {
        for (const std::string& beeID : Explorers(6)) {
            this->AddBee(beeID, "Vivian", BeeData::JOB_ID_EXPLORER,
                         {{"COMPLETE_EXPEDITION", "", 9},
                          {"COMPLETE_EXPEDITION", "SITE", 9},
                          {"TRAVEL_TIME", "", 999}});
        }
        this->AddData("ItemData", R"({"ID": "ITEM_PLANK", "Name": "Plank", "Plural": "Planks"})");
        this->AddData("UpgradeTokenData", R"(
            {"ID": "UPGRADE_CLEARFOG_MEADOW"}, {"ID": "UPGRADE_CLEARFOG_CLIFFS"}, {"ID": "UPGRADE_OVEN"})");
        this->AddData("DiscoveryTokenData", R"({"ID": "DISCOVERY_POND"}, {"ID": "DISCOVERY_HUT"})");
        this->AddData("CampaignData", R"(
            {"ID": "C001", "ExpeditionList": ["STORY_FOG", "STORY_POND"], "CampaignsOnComplete": "C002"},
            {"ID": "C002", "ExpeditionList": ["STORY_HILL"]},
            {"ID": "C_MEADOW", "ExpeditionList": ["STORY_MEADOW"]})");
        this->AddData("ExpeditionData", R"(
            {"ID": "STORY_FOG", "ExpeditionTime": 60, "BeePower": 50, "RequiredItems": ["ITEM_NECTAR:5"],
             "RewardItems": ["UPGRADE_CLEARFOG_MEADOW:1"], "CompleteCutsceneID": "FOG_LIFTS"},
            {"ID": "STORY_POND", "ExpeditionType": "DISCOVERY", "ExpeditionTime": 60, "BeePower": 100,
             "BeePowerBonus": 200, "RewardItems": ["DISCOVERY_POND:1", "ITEM_PLANK:2"],
             "BonusItems": ["ITEM_HC:3"]},
            {"ID": "STORY_HILL", "ExpeditionTime": 60, "BeePower": 50},
            {"ID": "STORY_MEADOW", "ExpeditionTime": 60, "BeePower": 50})");
        this->AddData("ExpeditionSiteData", R"(
            {"ID": "SITE_GROVE", "Name": "Grove",
             "Level1": {"ExpeditionsRequired": 2, "ExpeditionTime": 10, "BeePower": 100,
                        "RewardItems": ["ITEM_PLANK:1"]},
             "Level2": {"ExpeditionsRequired": 1, "ExpeditionTime": 20, "BeePower": 100,
                        "RewardItems": ["ITEM_PLANK:2"]},
             "Level3": {"ExpeditionsRequired": 1, "ExpeditionTime": 30, "BeePower": 100,
                        "RewardItems": ["ITEM_PLANK:3"]}},
            {"ID": "SITE_POND", "RequiredDiscoverTokenID": "DISCOVERY_POND",
             "Level1": {"ExpeditionTime": 60, "BeePower": 50}})");
        this->AddData("OverworldSectionData", R"(
            {"ID": "MEADOW", "UpgradeToken": "UPGRADE_CLEARFOG_MEADOW", "Buildings": ["BUILDING_MILL"],
             "ExpeditionSites": ["SITE_GROVE", "SITE_POND"], "Campaigns": ["C_MEADOW"]},
            {"ID": "CLIFFS", "UpgradeToken": "UPGRADE_CLEARFOG_CLIFFS", "Buildings": ["BUILDING_HUT"]})");
        this->AddData("OverworldBuildingData", R"(
            {"ID": "BUILDING_MILL", "Name": "Mill", "RebuildCost": ["ITEM_PLANK:2"],
             "RebuildReward": ["ITEM_HC:3", "ITEM_PLANK:1"], "RebuildCutscene": "MILL_TURNS",
             "StartingRecipeGroups": ["GROUP_FLOUR"], "CostForUpgrade": ["ITEM_NECTAR:4"],
             "RecipeGroupForUnlock": ["GROUP_BREAD"], "RecipeGroupUpgradeToken": ["UPGRADE_OVEN"]},
            {"ID": "BUILDING_HUT", "RequiredDiscoverTokenID": "DISCOVERY_HUT"})");
        this->AddData("RecipeData", R"(
            {"ID": "RECIPE_SHELF", "ResultID": "ITEM_HC", "RequiredItems": ["ITEM_PLANK:1"]})");
        this->AddData("RecipeGroupData", R"(
            {"ID": "GROUP_FLOUR", "RecipeList": ["RECIPE_SHELF"]}, {"ID": "GROUP_BREAD"})");
    }

    ExpeditionManager& Expeditions() { return this->Services().expeditionManager; }
    OverworldManager& Overworld() { return this->Services().overworldManager; }

    // The IDs of that many explorers, from the one with that number on.
    static std::vector<std::string> Explorers(int count, int first = 1) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) ids.push_back(fmt::format("BEE_EXPLORER_{:02}", first + i));
        return ids;
    }

    // Also closes the dialogs that welcome them.
    void AdoptExplorers() {
        for (const std::string& beeID : Explorers(6)) this->Services().inventory.AddAmount(beeID, 1);
        while (this->ShownDialog()) this->AnswerDialog();
    }

    void OpenMeadow() {
        this->Services().inventory.AddAmount("UPGRADE_CLEARFOG_MEADOW", 1);
        Overworld().CheckUpgradeInventory();
    }

    std::shared_ptr<Expedition> SendOut(const std::string& expeditionID,
                                        const std::vector<std::string>& bees) {
        const auto expedition = Expeditions().AllExpeditions().at(expeditionID);
        Expeditions().StartExpedition(*expedition, bees);
        return expedition;
    }

    // Sends that many explorers and waits for them. The result is not confirmed.
    std::shared_ptr<Expedition> Explore(const std::string& expeditionID, int explorers) {
        const auto expedition = SendOut(expeditionID, Explorers(explorers));
        this->Skip(std::chrono::seconds(expedition->Duration()));
        return expedition;
    }
};

}  // namespace Quillmere
