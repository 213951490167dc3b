/*
 * Tests that saving and loading lose nothing, by comparing whole save files byte for byte. SetUp
 * brings the garden, hive, expeditions, friends and tutorial into a state halfway through
 * something. ExpectAllUnderWay then confirms that state before and after loading, since two equal
 * saves of an idle game would prove little. Save and ExpectAllUnderWay take the game as a
 * parameter so that they serve a second game as well.
 */
#include <nlohmann/json.hpp>

#include "support/GardenTest.h"
#include "support/WithFriends.h"
#include "support/WithHive.h"
#include "support/WithWorld.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A game in which every system is in the middle of something.
class BusyGame : public WithFriends<WithWorld<WithHive<GardenTest>>> {
protected:
    BusyGame() {
        KeepTutorial();
        // The data must be in place before SetUp launches the game. Clearing the table first
        // leaves MEADOW as its only section.
        ClearData("OverworldSectionData");
        AddData("OverworldSectionData", R"(
            {"ID": "MEADOW", "UpgradeToken": "UPGRADE_CLEARFOG_MEADOW", "Buildings": ["BUILDING_MILL"],
             "ExpeditionSites": ["SITE_GROVE"], "Campaigns": ["C_MEADOW"], "ForestFriends": ["FRIEND_OTTER"]})");
    }

    // The order matters. The long waits come first, and what must still be running at the end is
    // started after them: STORY_MEADOW is sent out once the last Skip is over.
    void SetUp() override {
        Launch();
        Services().timeManager.CheatTime(90min);
        Services().inventory.AddItems({{"ITEM_NECTAR", 30},
                                       {"ITEM_PLANK", 2},
                                       {"ITEM_SHEARS", 2},
                                       {"ITEM_JAR", 2},
                                       {"ITEM_PEAR", 1},
                                       {"BEE_GARDENER_02", 1},
                                       {BeeManager::BEE_CRAFTER_02, 1}});
        AdoptExplorers();
        // The mill belongs to MEADOW, so the section is opened before the mill is rebuilt.
        OpenMeadow();
        Overworld().RebuildBuilding("BUILDING_MILL");
        BefriendTheOtter();
        FillTheHive();
        // This story is finished but its reward is left uncollected, while STORY_MEADOW below
        // stays in progress, so the save holds an expedition in each state.
        Explore("STORY_FOG", 1);
        TendTheGarden();
        SendOut("STORY_MEADOW", Explorers(2));
        Services().collectionUIInformation.MarkIDAsViewed(BEATRICE);
        Services().tutorialManager.Setup({{.CurrentIndex = 8, .CurrentStepProgress = 2}});
    }

    static std::string Save(GlobalLogicInstaller& game) {
        // Saves at once and does not wait for auto-save, then reads the file back from the storage
        // of the same game. A missing file makes value() throw.
        game.playerState.SaveState();
        return game.device.storage.Read(SaveManager::SAVE_FILE_NAME).value();
    }

    static void ExpectAllUnderWay(GlobalLogicInstaller& game) {
        // The first flower is at work and the last has finished and waits for collection, which is
        // how TendTheGarden leaves the daisy and the bush.
        EXPECT_TRUE(game.gardenManager.AllFlowers().begin()->second->Timer());
        EXPECT_TRUE(game.gardenManager.AllFlowers().back().second->IsAwaitingRewardCollection());
        EXPECT_TRUE(game.gardenManager.AllTrees().begin()->second->Timer());
        EXPECT_TRUE(game.gardenManager.AllMines().begin()->second->Timer());
        EXPECT_FALSE(game.beeManager.IfAnyGardenerBeeIsAvailable());
        EXPECT_TRUE(game.beeManager.DoesBeeHaveChoresToClaim(BEATRICE));
        EXPECT_EQ(game.hiveManager.ProcessedItemBundleDataList().size(), 3U);
        EXPECT_TRUE(game.hiveManager.HasBeenVisted());
        EXPECT_FALSE(game.hiveManager.GetSaveData().CurrentFlowerListCommon.empty());
        EXPECT_EQ(game.milestoneManager.GetRecipeNumUses("RECIPE_BUN"), 1);
        EXPECT_TRUE(game.expeditionManager.AllExpeditions().at("STORY_MEADOW")->IsInProgress());
        EXPECT_THAT(game.expeditionManager.CompleteExpeditions(), ElementsAre("STORY_FOG"));
        EXPECT_TRUE(game.overworldManager.IsOverworldSectionUnlocked("MEADOW"));
        EXPECT_TRUE(game.overworldManager.IsBuildingRebuilt("BUILDING_MILL"));
        EXPECT_EQ(game.forestFriendManager.GetForestFriend(OTTER).ActiveRequests().size(), 1U);
        EXPECT_TRUE(game.forestFriendManager.PeekForestFriendVisitData());
        // The 2 is the step progress that SetUp hands to the tutorial manager. A load that began
        // the step afresh would lose it.
        EXPECT_EQ(game.tutorialManager.MainTutorial()->CurrentStepProgress(), 2);
        EXPECT_TRUE(game.collectionUIInformation.HasIDBeenViewed(BEATRICE));
        EXPECT_TRUE(game.energyManager.Timer());
    }

private:
    void BefriendTheOtter() {
        Friends().CheckForLevelUp(OTTER);
        Friends().ItemGivenToForestFriend("ITEM_PEAR", OTTER);
        Friends().AddRequestForForestFriend(OTTER, "FRUIT", false);
        while (ShownDialog()) AnswerDialog();
        // A whole day passes here, so this has to run before the garden is planted and
        // STORY_MEADOW is sent out, or their timers would run out.
        Skip(24h);
        RunSeconds(1.1);
    }

    void FillTheHive() {
        UnlockAndVisitHive();
        Hive().SetHasBeenVisted(true);
        // The result is not needed. The call is made for what it leaves behind, the list that
        // ExpectAllUnderWay looks for in CurrentFlowerListCommon.
        Hive().GetMergeResultItemID("ITEM_FLOWER_COMMONa");
        Hive().GiveHoneyBundle();
        Services().inventory.AddItems({{"BUNDLE_PICNIC", 2}, {"ITEM_DROP", 2}});
        Services().milestoneManager.SetRecipeToSeen("RECIPE_BUN");
        // Crafted once, which gives the recipe count of 1 that ExpectAllUnderWay expects.
        Recipes().CraftRecipeAtStation("RECIPE_BUN", "RECIPEGROUP_HIVESTATION01");
    }

    void TendTheGarden() {
        const auto daisy = Sow();
        Work(*daisy, 3);
        Garden().MarkFlowerAsDiscovered(daisy->ItemID(), daisy->EntityID());
        // Started before the 10 seconds pass, so the bush is done by the end of them. The daisy,
        // the tree and the mine are started afterwards and keep their timers.
        StartWork(*Sow("BUSH_BERRY", {1, 0}));
        Skip(10s);
        StartWork(*daisy);
        // Names the second gardener, as the daisy has just been given work. After this no gardener
        // is available.
        StartWork(*Services().treeFactory.Create("TREE_PLUM", {2, 0}), "BEE_GARDENER_02");
        Services().mineFactory.Create("MINE_BRAMBLE", {4, 4})->Interact();
    }
};

TEST_F(BusyGame, SavesTheSameBytesAfterARestart) {
    ExpectAllUnderWay(Services());
    const std::string saved = Save(Services());
    Restart();
    // Equal bytes alone could hide a system that keeps its saved data but does not act on it, so
    // the running state is checked again too.
    ExpectAllUnderWay(Services());
    EXPECT_EQ(Save(Services()), saved);

    // Opening the hive puts its items on the table, and this must not alter the save either.
    VisitHive();
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 3);
    EXPECT_EQ(Save(Services()), saved);
}

TEST_F(BusyGame, SavesTheSameBytesInAnotherGame) {
    const std::string saved = Save(Services());
    // A second engine on the same platform finds the same save file but shares no objects with the
    // first game, so nothing left in memory can make up for a value missing from the save.
    Engine freshEngine(engine.GetPlatform(), log);
    freshEngine.SetScreen(engine.GetScreen());
    Game freshGame(freshEngine);
    // Loading takes several frames, so the new game is run for ten before it is examined.
    for (int frame = 0; frame < 10; ++frame) freshEngine.RunFrame(FrameTime::MAX_DELTA);

    // ASSERT ends the test here, because the checks below need a loaded game.
    ASSERT_TRUE(freshGame.Services().playerState.HasLoaded());
    ExpectAllUnderWay(freshGame.Services());
    EXPECT_EQ(Save(freshGame.Services()), saved);
}

TEST_F(BusyGame, WritesTheRootKeysInTheirOrder) {
    // The ordered variant keeps the keys as they stand in the file. Plain nlohmann::json would
    // sort them by name and hide a change of order.
    const auto root = nlohmann::ordered_json::parse(Save(Services()));
    std::vector<std::string> keys;
    for (const auto& member : root.items()) keys.push_back(member.key());
    // The list is exact: a key that is added, dropped or moved in the save has to be changed here
    // as well.
    EXPECT_THAT(
        keys, ElementsAre("SaveInformation", "InventoryCategories", "TimeManagerSaveData",
                          "GardenManagerSaveData", "HiveManagerSaveData", "OverworldManagerSaveData",
                          "ForestFriendManagerSaveData", "MilestoneManagerSaveData",
                          "ExpeditionManagerSaveData", "BeeManagerSaveData", "EnergyManagerSaveData",
                          "CutsceneManagerSaveData", "HapticsFeedSaveData", "TutorialManagerSaveData",
                          "AudioControllerSaveData", "CollectionUISaveData", "ShouldGiveResetCompensation"));
}

}  // namespace
}  // namespace Quillmere
