/*
 * Queues dialogs in a launched game and checks when each is shown, which answers count and what
 * holds the queue back. Enqueue gives each dialog a callback that adds its title to a shared
 * string, so that string tells the order in which they were answered. ShownDialog brings the next
 * dialog up, and AnswerDialog closes it. The later tests disturb a dialog while its scene is still
 * loading.
 */
#include "support/GameTest.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

struct Dialogs : GameTest {
    std::string answered;

    Dialogs() {
        AddBareScene("PlainDialog", false);  // a dialog's scene without a layout
        Launch();
    }

    ModalDialogManager& Manager() { return Services().modalDialogManager; }
    void Enqueue(const std::string& title, int priority = 0) {
        Manager().EnqueueDialog(
            {.Priority = priority, .TitleKey = title, .Buttons = {{"OK"}}, .Callback = [=, this](bool) {
                 answered += title;
             }});
    }
};

TEST_F(Dialogs, ShowOneAtATimeByPriorityAndThenArrival) {
    Enqueue("z", 999);
    // Brings z onto the screen while it is alone. Lower numbers go first, so queued with the
    // others it would have come last.
    ShownDialog();
    Enqueue("c", 5);
    Enqueue("a");
    Enqueue("b");
    // The dialog on the screen still counts: z and the three that wait.
    EXPECT_EQ(Manager().DialogQueueLength(), 4);

    while (ShownDialog()) AnswerDialog();
    EXPECT_EQ(answered, "zabc");
    EXPECT_FALSE(engine.Scenes().Find<InputBlocker>());
}

TEST_F(Dialogs, OnlyTheFirstOfTwoQuickAnswersCounts) {
    std::vector<bool> results;
    Manager().EnqueueDialog(
        {.Buttons = {{"Yes"}, {"No"}}, .Callback = [&](bool result) { results.push_back(result); }});
    Enqueue("b");
    // Both buttons are pressed before a frame can close the dialog. The second press must neither
    // change the result nor answer b.
    AnswerDialogInOneFrame({false, true});
    EXPECT_THAT(results, testing::ElementsAre(false));

    AnswerDialog();
    EXPECT_EQ(answered, "b");
    EXPECT_FALSE(ShownDialog());
}

TEST_F(Dialogs, WaitForEveryHoldEvenOneTakenAfterTheyWereQueued) {
    Enqueue("a");
    DialogHold first = Manager().Hold();
    DialogHold second = Manager().Hold();
    first.Release();
    EXPECT_FALSE(ShownDialog());
    second.Release();
    EXPECT_TRUE(ShownDialog());

    // Giving back a hold that nobody took would bring the count to -1, which is an error.
    EXPECT_THAT([&] { Manager().SetShouldStashDialogs(false); },
                ThrowsWith("Stashed dialog count is below zero! (-1)"));
}

TEST_F(Dialogs, AHoldFromBeforeARestartGivesNothingBack) {
    DialogHold hold = Manager().Hold();
    Restart();
    // The count began again at zero with the restart, so this late release must not lower it.
    hold.Release();
    EXPECT_EQ(Manager().StashedDialogsCount(), 0);
}

TEST_F(Dialogs, OneThatIsBeingOpenedSurvivesAHudHide) {
    // Hides the HUD from within the opening event, while the dialog is on its way. The
    // subscription has to stay alive until the dialog has opened.
    const Subscription hiding =
        Manager().OnAnyDialogOpened.Subscribe([&] { Services().hudManager.HideHudElements(true); });
    Enqueue("a");
    AnswerDialog();
    EXPECT_EQ(answered, "a");
}

TEST_F(Dialogs, AnOpenedSceneWithoutItsLayoutIsLeftAlone) {
    Manager().EnqueueDialog({.Buttons = {{"OK"}}, .DialogType = "PlainDialog"});
    RunFrames(1);
    // Turned away while the first request loads, and then answered with no layout to fill.
    Manager().ShowCriticalErrorDialog({.Buttons = {{"OK"}}, .DialogType = "PlainDialog"});
    RunFrames(3);
    EXPECT_TRUE(engine.Scenes().FindScene("PlainDialog"));
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::IsEmpty());
}

// The address sanitizer is the judge of this one.
TEST_F(Dialogs, TheGameCanCloseWhileOneIsBeingOpened) {
    Enqueue("a");
    RunFrames(1);
    // The two assertions fix the moment: the manager counts the dialog as shown, but its scene is
    // not there yet. The test ends here, so the game is torn down in that state.
    ASSERT_TRUE(Manager().IsShowingDialog());
    ASSERT_FALSE(engine.Scenes().FindScene(ModalDialogType::Generic));
}

TEST_F(Dialogs, AnErrorDropsTheQueueAndCoversTheDialogOnScreen) {
    Enqueue("a");
    Enqueue("b");
    ShownDialog();
    Manager().ShowCriticalErrorDialog({.TitleKey = "Error", .DialogType = ModalDialogType::Error});
    // Comes after the error and is not queued either, hence the length of zero below.
    Enqueue("c");

    EXPECT_EQ(ShownDialog().value().TitleKey, "Error");
    EXPECT_EQ(Manager().DialogQueueLength(), 0);
    EXPECT_EQ(ComponentOf<Canvas>("InputBlocker").SortingOrder(), 99);
}

}  // namespace
}  // namespace Quillmere
