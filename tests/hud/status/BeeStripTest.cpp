/*
 * Follows the row of bee portraits in the status HUD as gardeners arrive, take work and finish it.
 * Bees enter through the inventory, but the strip takes them in when a scene change completes, so
 * a test raises that event and runs some frames before it asks for a portrait. PortraitOf throws
 * for a bee that has none yet. The last test skips the strip and creates a portrait from its
 * factory.
 */
#include "hud/status/view/BeeStatusPortrait.h"
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

struct BeeStrip : GardenTest {
    BeeStrip() {
        assets.Write("Scenes/GardenScene.xml",
                     "<Scene name='GardenScene'><Node><PlaceholderGameSceneAssistant/></Node></Scene>");
    }
    void LaunchWithTwoGardeners() {
        WriteSave(SaveWith(3));
        Launch();
        RunFrames(2);
        for (const char* bee : {BEATRICE, "BEE_GARDENER_02"}) {
            Services().inventory.AddAmount(bee, 1);
            // A new bee may bring up a dialog. It is answered before the next bee is added, so
            // that none is left over the HUD.
            if (ShownDialog()) AnswerDialog();
        }
    }
    std::vector<BeeStatusPortrait*> Portraits() { return NodeNamed("BeeStrip").FindAll<BeeStatusPortrait>(); }
    BeeStatusPortrait& PortraitOf(const std::string& beeID) {
        for (BeeStatusPortrait* portrait : Portraits()) {
            if (portrait->BeeID() == beeID) return *portrait;
        }
        throw Error("{} has no portrait.", beeID);
    }
    bool ShowsTimer(const std::string& beeID) {
        return PortraitOf(beeID).GetNode().FindNode("StatusTimer")->IsActive();
    }
    // Raises the event alone, with the garden as both names; no scene is loaded or left.
    void CompleteSceneChange() {
        Services().sceneLoader.OnSceneChangeComplete.Raise("GardenScene", "GardenScene");
    }
};

TEST_F(BeeStrip, ANewBeeJoinsAtTheNextSceneChangeAndEveryBeeStandsInItOnce) {
    LaunchWithTwoGardeners();
    // The count already reads 2/2 while the strip is still empty: the number follows the inventory
    // at once, the portraits wait for the scene change.
    EXPECT_TRUE(Portraits().empty());
    EXPECT_EQ(ComponentOf<Text>("BeeCount").GetText(), "2/2");

    // A HUD brought back after a cutscene can see a scene change end before its own first fill.
    CompleteSceneChange();
    CompleteSceneChange();
    RunFrames(2);
    // Two completed changes with no frame between them must still give two portraits, not four.
    ASSERT_EQ(Portraits().size(), 2u);
    EXPECT_EQ(Portraits()[0]->BeeID(), BEATRICE);
    EXPECT_EQ(Portraits()[1]->BeeID(), "BEE_GARDENER_02");
}

TEST_F(BeeStrip, ABusyBeeShowsHerTimerAndWhatSheIsDoingUntilSheIsFree) {
    LaunchWithTwoGardeners();
    CompleteSceneChange();
    RunFrames(2);
    std::shared_ptr<Flower> daisy = Sow();
    StartWork(*daisy);
    RunFrames(1);
    EXPECT_TRUE(ShowsTimer(BEATRICE));
    EXPECT_FALSE(ShowsTimer("BEE_GARDENER_02"));
    EXPECT_EQ(PortraitOf(BEATRICE).GetBeeTaskDescription(), "Nurturing Flower.");
    EXPECT_EQ(PortraitOf("BEE_GARDENER_02").GetBeeTaskDescription(), "Waiting for a task.");
    // Free bees over all bees: with one of two at work it reads 1/2, and 2/2 again once she is
    // done.
    EXPECT_EQ(ComponentOf<Text>("BeeCount").GetText(), "1/2");

    Skip(std::chrono::seconds(10));
    RunFrames(1);
    EXPECT_FALSE(ShowsTimer(BEATRICE));
    EXPECT_EQ(ComponentOf<Text>("BeeCount").GetText(), "2/2");
}

// A tree comes back from a save and a gardener may be chosen for it; a save may also put one on a mine. Her
// portrait says so, where it once stopped the game.
TEST_F(BeeStrip, ABeeOnATreeOrAMineSaysWhatSheIsDoing) {
    LaunchWithTwoGardeners();
    CompleteSceneChange();
    RunFrames(2);
    const auto plum = Services().treeFactory.Create("TREE_PLUM", {0, 0});
    const auto bramble = Services().mineFactory.Create("MINE_BRAMBLE", {2, 2});
    // The tasks are given by entity ID without going through any dialog, which puts each bee
    // straight on a kind of target other than a flower.
    Bees().AssignTask(BEATRICE, plum->EntityID());
    Bees().AssignTask("BEE_GARDENER_02", bramble->EntityID());
    RunFrames(1);
    EXPECT_EQ(PortraitOf(BEATRICE).GetBeeTaskDescription(), "Nurturing Tree.");
    EXPECT_EQ(PortraitOf("BEE_GARDENER_02").GetBeeTaskDescription(), "Clearing Mine.");
    for (const char* bee : {BEATRICE, "BEE_GARDENER_02"}) {
        // A tap has to cope with these targets as well as the description does; the log is
        // searched for exceptions after both.
        PortraitOf(bee).HandleTap();
        RunFrames(3);
    }
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::IsEmpty());
}

TEST_F(BeeStrip, ACrafterWithoutATaskTendsTheHive) {
    // The crafter's data has to be in place before the launch, and she must be in the inventory
    // before GetBee is asked for her.
    AddBee("BEE_CRAFTER_01", "Ottilie", BeeData::JOB_ID_CRAFTER);
    WriteSave(SaveWith(3));
    Launch();
    Services().inventory.AddAmount("BEE_CRAFTER_01", 1);
    if (ShownDialog()) AnswerDialog();
    Bee& ottilie = Bees().GetBee("BEE_CRAFTER_01");
    BeeStatusPortrait& portrait =
        engine.ApplicationScope().Get<BeeStatusPortrait::Factory>().Create(ottilie, Services().assetLoader);
    // Idle text depends on the job: a gardener without a task reads "Waiting for a task." instead.
    EXPECT_EQ(portrait.GetBeeTaskDescription(), "Tending to the Hive.");
}

}  // namespace
}  // namespace Quillmere
