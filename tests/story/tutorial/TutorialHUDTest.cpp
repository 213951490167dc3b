/*
 * Runs the shipped game from a new game's start and checks what the tutorial lays over the garden:
 * its panel, its arrow and its help page. Steps are completed by calling ProcessStepComplete
 * instead of playing, and RunSeconds then lets the delays pass. Panel and arrow give way to an
 * open dialog, so some tests open one with QueueDialog and close it with a tap on FirstButton.
 */
#include "engine/ui/Text.h"
#include "garden/grid/view/GardenView.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "story/tutorial/TutorialManager.h"
#include "story/tutorial/view/TutorialHUDSceneAssistant.h"
#include "support/ShippedGameTest.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The shipped game at a new game's first step, with its tutorial HUD over the garden.
class TutorialHUDTest : public ShippedGameTest {
protected:
    Tutorial& Main() { return *game.Services().tutorialManager.MainTutorial(); }
    TutorialHUDSceneAssistant& Hud() { return *engine.Scenes().Find<TutorialHUDSceneAssistant>(); }
    // Goes through every activated scene and not just the HUD's own, so a panel left behind
    // elsewhere is counted too.
    std::vector<TutorialPanel*> Panels() const {
        std::vector<TutorialPanel*> panels;
        for (Scene* scene : engine.Scenes().Activated()) {
            for (TutorialPanel* panel : scene->Root().FindAll<TutorialPanel>()) panels.push_back(panel);
        }
        return panels;
    }
    TutorialPanel& OnlyPanel() {
        const std::vector<TutorialPanel*> panels = Panels();
        EXPECT_EQ(panels.size(), 1u);
        // With no panel this throws and ends the test; with several the failure is noted and the
        // first one is used.
        return *panels.at(0);
    }
    void QueueDialog() {
        game.Services().modalDialogManager.EnqueueDialog({.TitleKey = "Hold on", .Buttons = {{"OK"}}});
        RunFrames(3);
    }
    // Completes steps until one has an arrow that points somewhere now, and gives its target.
    std::string AdvanceToAnArrow() {
        for (int i = 0; i < 28 && Main().CurrentStep(); ++i) {
            const TutorialStep& step = *Main().CurrentStep();
            // A step may have no target function at all, and one that it has may name no target at
            // the moment, so both are checked before the value is read.
            if (step.GetHelpArrowTarget && step.GetHelpArrowTarget()) return *step.GetHelpArrowTarget();
            Main().ProcessStepComplete();
            RunFrames(1);
        }
        ADD_FAILURE() << "No step points anywhere";
        return {};
    }
};

TEST_F(TutorialHUDTest, StepsThatCompleteInOneCallLeaveOnePanelForTheStepNowCurrent) {
    // The second round goes on from the step the first one ended at, so three steps are completed
    // there and two here.
    for (const bool panelShown : {true, false}) {
        SCOPED_TRACE(panelShown ? "over a shown panel" : "over a panel still waiting for a dialog");
        RunSeconds(2);
        if (!panelShown) {
            // The dialog is opened before the step changes, so the new step's panel is made while
            // it is open and has to stay hidden.
            QueueDialog();
            Main().ProcessStepComplete();
            RunSeconds(1.2);
            EXPECT_FALSE(OnlyPanel().GetNode().IsActive());
        }
        // No frame runs between the two calls, so the step in the middle is over before it was
        // ever drawn, and its panel must not linger.
        Main().ProcessStepComplete();
        Main().ProcessStepComplete();
        RunSeconds(1.2);
        if (!panelShown) {
            EXPECT_FALSE(OnlyPanel().GetNode().IsActive());
            Tap("FirstButton");
            RunSeconds(0.6);
            EXPECT_FALSE(OnlyPanel().GetNode().IsActive()) << "it waits a whole second after the dialog";
        }
        RunSeconds(2);
        TutorialPanel& panel = OnlyPanel();
        EXPECT_TRUE(panel.GetNode().IsActive());
        EXPECT_EQ(panel.Step(), Main().CurrentStep());
        EXPECT_EQ(ComponentOf<Text>("BodyText").GetText(), Main().CurrentStep()->BodyText);
    }
}

TEST_F(TutorialHUDTest, TheArrowWaitsForItsTargetAndDelayAndTurnsFromTheScreensEdges) {
    const std::string target = AdvanceToAnArrow();
    // The step's target is not registered yet, so however long one waits there is a warning and no
    // arrow.
    RunSeconds(2);
    EXPECT_THAT(TakeLogged(LogType::Warning),
                Contains(HasSubstr("Failed to find tutorial helper arrow context \"" + target + "\"")));
    EXPECT_EQ(Hud().ActiveArrow(), nullptr);

    const Rect screen = game.Services().deviceManager.ScreenSafeArea();
    const float delay = Main().CurrentStep()->ShowHelpArrowDelay;
    Scene& anchors = Open("<Node name='Anchor'/>", "Anchors");
    // Places are fractions of the safe area, measured from its lower left. The last two lie near a
    // side as well as the bottom, and there the bottom decides: -90 and not 180 or 0.
    for (const auto& [place, rotation] : {std::pair{glm::vec2{0.9f, 0.4f}, 0.0f},
                                          {glm::vec2{0.1f, 0.4f}, 180.0f},
                                          {glm::vec2{0.5f, 0.95f}, 90.0f},
                                          {glm::vec2{0.1f, 0.05f}, -90.0f},
                                          {glm::vec2{0.9f, 0.05f}, -90.0f}}) {
        const glm::vec2 point = screen.min + place * screen.Size();
        // The function is called after this round's code has moved on, so it holds a copy of the
        // point.
        game.Services().viewContextManager.Register(target, anchors.Root(),
                                                    [point] { return ViewContext{point, point}; });
        // The delay counts from the moment the target can be found, and the two waits test it from
        // both sides: nothing at half of it, an arrow just past the whole.
        RunSeconds(delay / 2);
        EXPECT_EQ(Hud().ActiveArrow(), nullptr) << "the step's delay has not passed";
        RunSeconds(delay / 2 + 0.1);
        TutorialHelperArrow* arrow = Hud().ActiveArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->GetNode().Position(), point);
        EXPECT_EQ(arrow->GetNode().Rotation(), rotation);

        // A dialog takes the arrow away, and the next place shows it anew once the dialog has gone.
        QueueDialog();
        EXPECT_EQ(Hud().ActiveArrow(), nullptr);
        RunSeconds(0.5);
        EXPECT_EQ(engine.Scenes().FindNode("TutorialHelperArrow"), nullptr) << "it has faded out";
        // Taken away while the dialog is still open, so that no arrow returns to the old place
        // when it closes and the next round's delay starts afresh.
        game.Services().viewContextManager.Deregister(target);
        Tap("FirstButton");
        RunSeconds(0.5);
    }
}

// What the steps ask for lies in the garden's middle and in the HUD's bottom corners, whatever the aspect.
TEST_F(TutorialHUDTest, EveryStepsPanelStaysOnScreenAndClearOfTheMiddleAndTheBottomCorners) {
    while (Main().CurrentStep()) {
        RunSeconds(2.5);
        for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1280, 720}, {1600, 720}, {2400, 1080}}) {
            // The panel is already up when the screen changes, so it has to be laid out again
            // within one frame. The shapes run from 4:3 to 20:9.
            engine.SetScreen({size});
            RunFrames(1);
            const Rect panel = OnlyPanel().GetNode().WorldRect();
            SCOPED_TRACE(fmt::format("{} at {}x{}", Main().CurrentStep()->TitleText, size.x, size.y));
            // At 1280x720 the panel must keep right of x 704 and between y 216 and y 648, with y
            // counted from the bottom.
            EXPECT_GE(panel.min.x, 0.55f * size.x);
            EXPECT_LE(panel.max.x, size.x);
            EXPECT_GE(panel.min.y, 0.3f * size.y);
            EXPECT_LE(panel.max.y, 0.9f * size.y) << "below the status bar";
        }
        Main().ProcessStepComplete();
    }
}

// The help page opens by itself only once the player has idled for the step's whole delay with nothing open.
TEST_F(TutorialHUDTest, TheHelpPageWaitsWhileAFlowersStatusPanelIsOpen) {
    const ModalDialogManager& dialogs = game.Services().modalDialogManager;
    const float delay = Main().CurrentStep()->AutoMoreInfoPopupDelay;
    // Two seconds are taken off the delay below, so it has to be longer than that.
    ASSERT_GT(delay, 2);
    GardenView& garden = *engine.Scenes().Find<GardenView>();
    ASSERT_FALSE(garden.AllFlowers().empty());
    garden.AllFlowers().begin()->second->HandleTap();
    ASSERT_TRUE(garden.IsEntityStatusPanelOpen());

    RunSeconds(delay + 2);
    EXPECT_FALSE(dialogs.IsShowingDialog()) << "the status panel is open";
    garden.ActiveEntityStatusPanel->GetNode().Destroy();
    // With a delay of 10 s this is 8 s after the panel closed, though some 20 s since the last
    // tap. The next wait brings it to 11 s, past the delay.
    RunSeconds(delay - 2);
    EXPECT_FALSE(dialogs.IsShowingDialog()) << "the idle time begins when the panel closes";
    RunSeconds(3);
    EXPECT_TRUE(dialogs.IsShowingDialog());
}

TEST_F(TutorialHUDTest, SwitchedOffItShowsNothingAndBackOnItShowsTheCurrentStep) {
    RunSeconds(2);
    Hud().ToggleTutorial();
    RunFrames(2);
    EXPECT_TRUE(Panels().empty());
    EXPECT_FALSE(game.Services().tutorialManager.TutorialEnabled());
    // The tutorial itself goes on while its display is off, so the panel that comes back must be
    // for the new step and not the one that was hidden.
    Main().ProcessStepComplete();
    RunSeconds(2);
    EXPECT_TRUE(Panels().empty());

    Hud().ToggleTutorial();
    RunSeconds(2);
    EXPECT_EQ(OnlyPanel().Step(), Main().CurrentStep());
}

}  // namespace
}  // namespace Quillmere
