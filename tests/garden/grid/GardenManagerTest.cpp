/*
 * Drives the garden's model without looking at views: entities come from the factories or Sow,
 * Work and StartWork advance them, and the results are read from the garden, the bees and the
 * inventory. Saving is tested by closing and reopening the game over stored data, both data the
 * game gathered itself and records written by hand. A restart replaces the services, so tests call
 * Garden(), Bees() and Services() anew afterwards.
 */
#include "support/GardenTest.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using GardenManagerTest = GardenTest;

TEST_F(GardenManagerTest, AnnouncesEachEntityAndEachDiscoveryOnce) {
    Launch();
    std::vector<std::string> heard;
    const Subscription listeners[] = {
        Garden().OnFlowerCreated.Subscribe([&] { heard.push_back("created"); }),
        Garden().OnFlowerDestroyed.Subscribe([&] { heard.push_back("destroyed"); }),
        Garden().OnFlowerDiscovered.Subscribe([&] { heard.push_back("discovered"); }),
    };
    const auto daisy = Sow();
    // The twin keeps the daisy's EntityID and differs only in its cell. What the factory returns
    // cannot be worked on and adds no second "created", yet its cell counts as interacted with.
    FlowerSaveData twin = daisy->SaveData();
    twin.GridPosition = {4, -4};
    EXPECT_FALSE(Services().flowerFactory.Create(twin)->CanInteract());
    EXPECT_TRUE(Garden().HasInteractedWithTile({4, -4}));

    // Two entities of one kind make one discovery, so the second call is silent.
    for (const char* entityID : {"first", "second"})
        Garden().MarkFlowerAsDiscovered("FLOWER_DAISY", entityID);
    // An unknown ID is ignored: no "destroyed" is heard.
    Garden().Destroy("nothing");
    EXPECT_TRUE(daisy->IsDiscovered());
    EXPECT_THAT(heard, ElementsAre("created", "discovered"));
}

TEST_F(GardenManagerTest, AsksForAttentionWhileThereIsWorkOtherThanClearing) {
    Launch();
    const auto daisy = Sow();
    EXPECT_TRUE(Garden().DoesRequireAttention());
    EXPECT_FALSE(Garden().PlayerCanAffordAnyFlowerHarvest());
    // Two nurtures bring the daisy to its first harvest. The next Work takes that harvest, and the
    // last two finish the flower so that it no longer asks for attention.
    Work(*daisy, 2);
    EXPECT_TRUE(Garden().PlayerCanAffordAnyFlowerHarvest());
    EXPECT_FALSE(Garden().GardenHasPartiallyHarvestedFlowers());
    Work(*daisy);
    EXPECT_TRUE(Garden().GardenHasPartiallyHarvestedFlowers());
    Work(*daisy, 2);

    // A bramble alone is no reason for attention until there are shears to clear it with.
    Services().mineFactory.Create("MINE_BRAMBLE", {3, 3});
    EXPECT_FALSE(Garden().DoesRequireAttention());
    Services().inventory.AddAmount("ITEM_SHEARS", 1);
    EXPECT_TRUE(Garden().DoesRequireAttention());
}

TEST_F(GardenManagerTest, AGardenAtWorkComesBackAsItWasAndFinishesWhileTheGameIsClosed) {
    Launch();
    Services().inventory.AddAmount("BEE_GARDENER_02", 1);
    // Sown only to be destroyed: the cell must still count as interacted with after the reload,
    // though nothing stands on it.
    Garden().Destroy(Sow("BUSH_BERRY", {9, 9})->EntityID());
    Services().mineFactory.Create("MINE_BRAMBLE", {3, 3});
    const auto daisy = Sow();
    Work(*daisy, 3);
    // The second harvest is left running, and the other gardener is sent to the tree, so both bees
    // are busy when the game is saved.
    StartWork(*daisy);
    StartWork(*Services().treeFactory.Create("TREE_PLUM", {-2, 1}), "BEE_GARDENER_02");
    Garden().MarkFlowerAsDiscovered("FLOWER_DAISY", daisy->EntityID());

    const std::string saved = SaveText();
    Relaunch();
    // Comparing the whole text catches a field lost or changed in loading, including ones this
    // test doesn't name.
    EXPECT_EQ(SaveText(), saved);
    EXPECT_FALSE(Bees().IfAnyBeeIsAvailable());
    EXPECT_TRUE(Garden().HasInteractedWithTile({9, 9}));

    Relaunch(1min);
    EXPECT_FALSE(Bees().GetBee(BEATRICE).HasTask());
    EXPECT_FALSE(Bees().GetBee("BEE_GARDENER_02").HasTask());
    Garden().FindEntity(daisy->EntityID())->CollectRewards();
    // 2 from the harvest before the save, and 4 from the one that ended while the game was closed.
    EXPECT_EQ(Held("ITEM_NECTAR"), 2 + 4);
}

TEST_F(GardenManagerTest, ASaveTakenInsideAnyOfAFlowersLastEventsLoadsWithItsBeeFree) {
    Launch();
    const auto bush = Sow("BUSH_BERRY");
    Work(*bush, 3);
    std::vector<PlayerSaveData> saves;
    // Gathers a save from within the event, before the final Work has returned, when the flower
    // and its bee may be only partly wound up.
    const auto save = [&] { saves.push_back(Services().playerState.GatherSaveData()); };
    const Subscription listeners[] = {bush->OnInteractionCompleted.Subscribe(save),
                                      bush->OnStageCompleted.Subscribe(save)};
    Work(*bush);

    ASSERT_EQ(saves.size(), 2u);
    for (const PlayerSaveData& taken : saves) {
        WriteSave(taken);
        Restart();
        EXPECT_TRUE(Services().playerState.HasLoaded());
        EXPECT_TRUE(Bees().IfAnyGardenerBeeIsAvailable());
    }
}

TEST_F(GardenManagerTest, ARestartLeavesWhatAViewStillHoldsInert) {
    Launch();
    const auto daisy = Sow();
    StartWork(*daisy);
    const auto timer = daisy->Timer();
    Garden().FlowerDiscoveredAnimationPlaying = true;
    // These listen to the garden, bees and daisy from before the restart and stay subscribed, so
    // whatever reaches the old objects fails the test, including the Sow further down.
    const Subscription listeners[] = {Garden().OnFlowerCreated.Subscribe([] { FAIL(); }),
                                      Bees().OnBeeCreated.Subscribe([] { FAIL(); }),
                                      daisy->OnInteractionCompleted.Subscribe([] { FAIL(); })};
    Restart();

    // Finishing the old timer would normally complete the interaction; here nothing may follow
    // from it.
    timer->HurryTimerFully();
    daisy->Interact();
    EXPECT_EQ(daisy->Timer(), nullptr);
    EXPECT_FALSE(Garden().FlowerDiscoveredAnimationPlaying);
    EXPECT_FALSE(Garden().HasInteractedWithTile({0, 0}));
    Sow();
    EXPECT_EQ(Garden().AllFlowers().size(), 1u);
}

TEST_F(GardenManagerTest, KeepsEachSavedDiscoveryAsWrittenEvenOfAKindThatIsGone) {
    PlayerSaveData save = SaveWith(1);
    // One kind that doesn't exist and one that differs from a real ID only in case. Neither counts
    // as the daisy discovered, and both are written back unchanged and in order.
    save.GardenManagerSaveData.DiscoveredFlowerIDs = {"FLOWER_GONE", "flower_daisy"};
    WriteSave(save);
    Launch();
    EXPECT_TRUE(Services().playerState.HasLoaded());
    EXPECT_FALSE(Garden().GetIsFlowerDiscovered("FLOWER_DAISY"));
    EXPECT_THAT(Garden().GetSaveData().DiscoveredFlowerIDs, ElementsAre("FLOWER_GONE", "flower_daisy"));
}

TEST_F(GardenManagerTest, ASaveThatNamesWhatDoesNotExistStopsTheLoad) {
    const auto flowerWith = [](std::string_view fields) {
        // Doubled braces come out as single ones, and the lone pair takes the fields.
        return fmt::format(
            R"("GardenManagerSaveData": {{"AllFlowersSaveData": [{{"EntityID": "a", "ItemID": "FLOWER_DAISY", {}}}]}})",
            fields);
    };
    const auto beeWith = [](std::string_view fields) {
        return fmt::format(
            R"("BeeManagerSaveData": {{"BeeSaveData": [{{"EntityID": "BEE_GARDENER_01", {}}}]}})", fields);
    };
    // Stages and ranks are tried both below zero and too high. The grid position is the largest
    // 32-bit int: it parses, but adding to it would overflow.
    const std::pair<std::string, std::string> cases[] = {
        {R"("GardenManagerSaveData": {"AllMinesSaveData": [{"EntityID": "a", "ItemID": "X"}]})",
         "Item ID (X) does not exist in Mine data."},
        {flowerWith(R"("ProgressionData": {"CurrentElementIndex": -1})"), "no stage -1"},
        {flowerWith(R"("ProgressionData": {"CurrentElementIndex": 3})"), "no stage 3"},
        {flowerWith(R"("GridPosition": {"x": 2147483647})"), "outside the garden"},
        {R"("BeeManagerSaveData": {"BeeSaveData": [{"EntityID": "BEE_X"}]})", "BEE_X"},
        {beeWith(R"("Rank": -1)"), "no rank -1"},
        {beeWith(R"("Rank": 6)"), "no rank 6"},
        {beeWith(R"("Rank": 1, "CurrentTask": "gone")"), "Could not determine TaskType for taskID - gone."},
    };
    Launch();
    for (const auto& [records, error] : cases) {
        storage.Write(SaveManager::SAVE_FILE_NAME,
                      fmt::format(R"({{"InventoryCategories": {{}}, {}}})", records));
        Restart();
        EXPECT_FALSE(Services().playerState.HasLoaded());
        // Exactly one exception for each save, so a failed load neither passes quietly nor sets
        // off further errors.
        EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr(error)));
    }
}

}  // namespace
}  // namespace Quillmere
