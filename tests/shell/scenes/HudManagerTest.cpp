/*
 * Puts HudManager through changes, hides and restarts, then compares the scenes that Settle
 * reports with the expected names. Each case starts with three HUD scenes already requested and
 * given a frame to load. Expected names stand in alphabetical order, not in the order they were
 * asked for.
 */
#include "support/ShellTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HudManagerTest : public ShellTest {
protected:
    HudManagerTest() {
        hud.SetHudElements({"LetterboxingViewHUD", "Status", "Tools"});
        RunFrames(1);
    }
    ~HudManagerTest() override { EXPECT_THAT(TakeLogged(LogType::Warning), IsEmpty()); }
};

TEST_F(HudManagerTest, ChangesOnlyTheDifference) {
    // The handle still holds at the end only if Status was kept, not unloaded and loaded again.
    const Handle<Scene> status = engine.Scenes().FindScene("Status");
    hud.SetHudElements({"Status", "Map"});
    EXPECT_THAT(Settle(), ElementsAre("Map", "Status"));
    EXPECT_TRUE(status);
}

TEST_F(HudManagerTest, ReturnsAfterTheLastOfNestedHides) {
    Guard outer = hud.HideScoped(true);
    // The first hide was made with true, which keeps LetterboxingViewHUD. The false of this second
    // one does not take it away, even after the first is released.
    hud.HideHudElements(false);
    outer.Release();
    EXPECT_THAT(Settle(), ElementsAre("LetterboxingViewHUD"));
    hud.ShowHiddenHudElements();
    EXPECT_THAT(Settle(), ElementsAre("LetterboxingViewHUD", "Status", "Tools"));
}

TEST_F(HudManagerTest, TurnsOverlaysAwayWhileHiddenUnlessSpared) {
    Guard hide = hud.HideScoped(false);
    Guard spared = hud.Spare("Panel");
    // Released at once, so Map is no longer spared and is the one overlay of the four turned away.
    hud.Spare("Map").Release();
    for (const char* name : {"Panel", "Map", "ErrorModalDialog", "CutsceneScene"}) loader.AddSceneAsync(name);
    EXPECT_THAT(Settle(), ElementsAre("CutsceneScene", "ErrorModalDialog", "Panel"));
}

TEST_F(HudManagerTest, ShowsTheNewScenesHudWhenTheSceneChangedDuringAHide) {
    Guard hide = hud.HideScoped(true);
    hud.SetHudElements({"Status", "Map"});
    EXPECT_THAT(Settle(), IsEmpty());
    hide.Release();
    EXPECT_THAT(Settle(), ElementsAre("Map", "Status"));
}

TEST_F(HudManagerTest, AHudThatIsStillLoadingWhenTheSceneChangesDoesNotStay) {
    Guard hide = hud.HideScoped(false);
    RunFrames(1);
    hide.Release();
    // The release has just asked for the old HUD and no frame has run since, so
    // LetterboxingViewHUD and Tools must be dropped on their way in.
    hud.SetHudElements({"Status", "Map"});
    RunFrames(1);
    EXPECT_THAT(Settle(), ElementsAre("Map", "Status"));
}

TEST_F(HudManagerTest, AHideFromBeforeARestartCountsForNothing) {
    Guard stale = hud.HideScoped(false);
    loader.UnloadAllScenesAndReloadCoreSceneAsync([&](bool) { hud.Restart(); });
    RunFrames(1);
    // Must not be set against the later hide, or Status would stay loaded at the end.
    stale.Release();
    hud.SetHudElements({"Status"});
    EXPECT_THAT(Settle(), ElementsAre("CoreScene", "Status"));
    hud.HideHudElements(false);
    EXPECT_THAT(Settle(), ElementsAre("CoreScene"));
}

}  // namespace
}  // namespace Quillmere
