/*
 * Drives the cutscene manager over bare scenes, with no script running, and checks the order of
 * its start and end events against the scenes then on show. Two listeners turn the events into the
 * names in story. Where RunFrames stands between two calls matters, as it gives pending scene
 * changes time to happen.
 */
#include "support/CutsceneTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CutsceneManagerTest : public CutsceneTest {
protected:
    CutsceneManagerTest() {
        hud.SetHudElements({"Status"});
        GoTo("GardenScene");
        watching.Listen(cutscenes.OnCutsceneStart,
                        [this] { story.push_back(*cutscenes.CurrentCutsceneID()); });
        // An ID logged here instead of "end" would mean that the event came while a cutscene was
        // still current.
        watching.Listen(cutscenes.OnCutsceneEnd,
                        [this] { story.push_back(cutscenes.CurrentCutsceneID().value_or("end")); });
    }

    Names story;
    Lifetime watching;
};

TEST_F(CutsceneManagerTest, PlaysNothingWhenSwitchedOffOrGivenNoID) {
    cutscenes.PlayCutscene(CutsceneData());
    cutscenes.Setup({.CutscenesEnabled = false});
    cutscenes.PlayCutscene("A", true);
    EXPECT_THAT(TakeLogged(LogType::Info), ElementsAre("Cutscenes Disabled, would have played A"));
    EXPECT_THAT(Settle(), ElementsAre("GardenScene", "Status"));
    EXPECT_THAT(story, IsEmpty());
}

TEST_F(CutsceneManagerTest, EachWaitsItsTurnAndTheHudReturnsAfterTheLast) {
    cutscenes.PlayCutscene("A", true);
    cutscenes.PlayCutscene("B", false);
    EXPECT_THAT(story, ElementsAre("A"));
    RunFrames(1);
    EXPECT_THAT(Settle(), ElementsAre("CutsceneScene", "GardenScene"));

    cutscenes.OnCustsceneComplete(true);
    // The second completion must be swallowed: B is waiting its turn and may not be ended by it.
    cutscenes.OnCustsceneComplete(true);
    RunFrames(2);
    EXPECT_THAT(Settle(), ElementsAre("CutsceneScene"));
    WatchToTheEnd(false);
    EXPECT_THAT(Settle(), ElementsAre("GardenScene", "Status"));
    EXPECT_THAT(story, ElementsAre("A", "end", "B", "end"));
}

TEST_F(CutsceneManagerTest, ARefusedOrOvertakenSceneEndsItAfterTheCall) {
    cutscenes.PlayCutscene("Overtaken");
    GoTo("HiveScene");
    RunFrames(1);
    // CutsceneScene has been asked for already, so the request made for Refused is the one turned
    // down. Its end comes after PlayCutscene has returned, which is why story has no second "end"
    // yet.
    loader.AddSceneAsync("CutsceneScene");
    cutscenes.PlayCutscene("Refused", true);
    EXPECT_THAT(story, ElementsAre("Overtaken", "end", "Refused"));
    EXPECT_THAT(Settle(), testing::Contains("Status"));
    EXPECT_EQ(story.back(), "end");
}

TEST_F(CutsceneManagerTest, ARestartForgetsTheQueueAndTheListeners) {
    cutscenes.PlayCutscene("A", true);
    cutscenes.PlayCutscene("B", true);
    // Restart drops the fixture's listeners along with B, so C plays to its end without adding to
    // story.
    loader.UnloadAllScenesAndReloadCoreSceneAsync([&](bool) { cutscenes.Restart(); });
    RunFrames(1);
    cutscenes.PlayCutscene("C", true);
    WatchToTheEnd(true);
    EXPECT_FALSE(cutscenes.IsCutscenePlaying());
    EXPECT_THAT(story, ElementsAre("A"));
}

TEST_F(CutsceneManagerTest, GoingElsewhereEndsAFullSceneOneAndNoWayLeadsBackToIt) {
    for (const char* elsewhere : {"HiveScene", "Shop"}) {
        cutscenes.PlayCutscene("A");
        RunFrames(2);
        GoTo(elsewhere);
        EXPECT_THAT(std::exchange(story, {}), ElementsAre("A", "end"));
        EXPECT_THAT(Settle(), ElementsAre(elsewhere, "Status"));
    }
    // The way back from Shop leads past the cutscene played in between.
    loader.NavigateToPreviousSceneAsync();
    EXPECT_THAT(Settle(), ElementsAre("HiveScene", "Status"));
}

}  // namespace
}  // namespace Quillmere
