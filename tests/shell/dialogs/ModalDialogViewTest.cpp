/*
 * Fills the game's built dialog layouts directly, without the dialog manager, and checks how they
 * look and what their buttons answer. The constructor copies the layouts into the test's assets,
 * Build loads one and fills it, and the answers gather in one list that a test reads or empties.
 * Building the same type again without removing its scene fills the existing layout a second time,
 * which several tests use to see that nothing from the first time remains.
 */
#include "engine/ui/Button.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"
#include "shell/dialogs/ModalDialogView.h"
#include "shell/widgets/ItemPortraitBoxDisplay.h"
#include "shell/widgets/Tooltip.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

// The shipped layouts, built by hand so that nothing closes them.
struct DialogLayouts : GameTest {
    std::vector<bool> answers;

    DialogLayouts() {
        for (const std::string& path : builtAssets.List("Scenes/Dialogs"))
            assets.Write(path, builtAssets.Read(path).value());
    }

    void Build(const ModalDialog& dialog) {
        // Launches on the first call only, so data and scenes a test needs have to be written
        // before it.
        if (!engine.Scenes().FindScene(CORE_SCENE_NAME)) Launch();
        // The callback refers to the caller's dialog, often a temporary, so it has to run in the
        // frame below, before Build returns.
        Services().sceneLoader.AddSceneAsync(dialog.DialogType, [&](bool) {
            engine.Scenes()
                .FindScene(dialog.DialogType)
                ->Root()
                .Find<ModalDialogView>()
                ->BuildDialog(dialog, [this](bool result) { answers.push_back(result); });
        });
        RunFrames(1);
    }
    Button& First() { return ComponentOf<Button>("FirstButton"); }
    Button& Second() { return ComponentOf<Button>("SecondButton"); }
};

TEST_F(DialogLayouts, EachTakesATapAtOnceAndAnswersOnceThoughBuiltTwice) {
    using namespace ModalDialogType;
    for (const auto& [type, button] : {std::pair{Generic, "FirstButton"},
                                       {GenericBodyImage, "FirstButton"},
                                       {LevelUp, "ContinueButton"},
                                       {NewBee, "ContinueButton"},
                                       {ExampleUnique, "ContinueButton"},
                                       {ModalDialogType::Error, "RestartButton"}}) {
        // A second build that added its handler to the first one's would answer a single tap
        // twice.
        for (int i = 0; i < 2; ++i) Build({.Buttons = {{"OK"}}, .DialogType = type});
        Tap(button);
        // Empties the list as well, so that each type is judged by its own answer.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true)) << type;
        Services().sceneLoader.RemoveSceneAsync(type);
    }
}

TEST_F(DialogLayouts, NoStandsFirstAndOnlyYesOrALoneButtonLooksLikeTheMainAction) {
    // The buttons are given as Yes and then No, but the first place on screen goes to No: the
    // first button answers false and the second true.
    Build({.Buttons = {{"Yes"}, {"No"}}});
    const Sprite* main = Second().GetSprite();
    EXPECT_NE(First().GetSprite(), main);
    EXPECT_EQ(First().Label().GetText(), "No");
    Tap("FirstButton");
    Tap("SecondButton");
    EXPECT_THAT(answers, ElementsAre(false, true));

    // Rebuilt in the same scene, so a lone button has to take over the main look and the second
    // one has to go away.
    Build({.Buttons = {{"OK"}}});
    EXPECT_EQ(First().GetSprite(), main);
    EXPECT_FALSE(Second().GetNode().IsActive());
}

TEST_F(DialogLayouts, AnUnavailableYesIsRedAndNoAlwaysWorks) {
    // Both buttons are marked unavailable, yet only Yes obeys: it turns red and gives no answer,
    // while No still answers false.
    Build({.Buttons = {{"Too dear", false}, {"No", false}}});
    EXPECT_EQ(Second().Label().GetColor(), (Color{1, 0, 0, 1}));
    Tap("SecondButton");
    Tap("FirstButton");
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(DialogLayouts, ATextTooLongForTheScreenLeavesTheButtonWithinReach) {
    for (const char* type : {ModalDialogType::Generic, ModalDialogType::GenericBodyImage}) {
        // Without a space to break at, and far more than a screen can hold. The button's lower
        // edge still has to be above the bottom of the screen, at zero.
        Build({.BodyKey = std::string(4000, 'z'), .Buttons = {{"OK"}}, .DialogType = type});
        EXPECT_GT(First().GetNode().WorldRect().min.y, 0) << type;
        Services().sceneLoader.RemoveSceneAsync(type);
    }
}

TEST_F(DialogLayouts, AMissingPictureIsAnError) {
    // One path that loads and one that does not: a single error is logged, and it names the
    // second.
    Build({.Buttons = {{"OK"}},
           .ImagePath = "Assets/Sprites/UI/LevelStar.png",
           .BodyImagePath = "Nowhere",
           .DialogType = ModalDialogType::GenericBodyImage});
    RunFrames(1);
    EXPECT_TRUE(ComponentOf<Image>("picture").GetSprite());
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre("Error loading sprite from Nowhere"));
}

TEST_F(DialogLayouts, RewardsStandInTightThreesOnlyWhereThatComesOutEven) {
    // Rows of three are used when no reward is left alone in the last one. 3 and 6 fill their rows
    // and 5 leaves a pair, so their gap is 25; 4 and 7 would leave one over and keep the wide 150,
    // as 2 does.
    for (const auto& [count, gap] : {std::pair{2, 150}, {3, 25}, {4, 150}, {5, 25}, {6, 25}, {7, 150}}) {
        Build({.Buttons = {{"OK"}},
               .DialogType = ModalDialogType::LevelUp,
               .ItemData = ItemCollection(count, {"ITEM_HC", 1})});
        Node& grid = NodeNamed("Rewards");
        // The positions are read right away, so the layout cannot wait for the next frame.
        LayOutNow(grid);
        const std::vector<Node*> cells = grid.Children();
        // The scene is reused for each count, so this also shows that the rewards of the last
        // build are gone. It has to hold before the first two cells are read.
        ASSERT_EQ(std::ssize(cells), count);
        EXPECT_NEAR(cells[1]->LocalPosition().x - cells[0]->LocalPosition().x - cells[0]->Size().x, gap, 0.1)
            << count;
    }
}

TEST_F(DialogLayouts, ARewardListNamesEachRewardAndCountsOnlyMoreThanOne) {
    // Written before the first Build, which launches the game.
    AddData("ItemData", R"({"ID": "ITEM_TWIG", "Name": "Twig", "Plural": "Twigs"})");
    Build({.Buttons = {{"OK"}},
           .DialogType = ModalDialogType::LevelUp,
           .ItemData = {{"ITEM_TWIG", 1}, {"ITEM_TWIG", 3}}});
    // The same list once more: there must be two boxes afterwards and not four.
    Build({.Buttons = {{"OK"}},
           .DialogType = ModalDialogType::LevelUp,
           .ItemData = {{"ITEM_TWIG", 1}, {"ITEM_TWIG", 3}}});
    RunFrames(2);
    const auto boxes =
        engine.Scenes().FindScene(ModalDialogType::LevelUp)->Root().FindAll<ItemPortraitBoxDisplay>();
    ASSERT_EQ(boxes.size(), 2u);
    std::vector<std::string> names;
    std::vector<bool> showsAmount;
    for (const ItemPortraitBoxDisplay* box : boxes) {
        names.push_back(box->GetNode().FindNode("BoxName")->Get<Text>()->GetText());
        showsAmount.push_back(box->GetNode().FindNode("BoxAmount")->IsActive());
    }
    // An amount of 1 gives the singular and hides the number, 3 gives the plural and shows it.
    EXPECT_THAT(names, ElementsAre("Twig", "Twigs"));
    EXPECT_THAT(showsAmount, ElementsAre(false, true));

    // A tap on a reward explains it over the dialog, and a tap anywhere closes the explanation.
    for (const ItemPortraitBoxDisplay* box : boxes) {
        Tap(box->GetNode().WorldRect().Centre());
        RunFrames(2);
        ASSERT_TRUE(engine.Scenes().Find<Tooltip>());
        EXPECT_EQ(ComponentOf<Text>("heading").GetText(), box->ItemAmount() == 1 ? "Twig" : "Twigs");
        // The same spot again: with the tooltip open the tap closes it and must not open the
        // reward's explanation anew.
        Tap(box->GetNode().WorldRect().Centre());
        RunFrames(2);
        EXPECT_FALSE(engine.Scenes().Find<Tooltip>());
    }
}

TEST_F(DialogLayouts, TheErrorDialogShowsScrollsAndCopiesItsTextAsItStands) {
    // The tag must stay visible as text and not turn into bold type, and the 80 line breaks make
    // the text taller than its frame.
    const std::string body = "unknown element <b>" + std::string(80, '\n') + "main";
    Build({.BodyKey = body, .Buttons = {{"Restart"}}, .DialogType = ModalDialogType::Error});
    EXPECT_EQ(ComponentOf<Text>("body").PlainText(), body);

    ComponentOf<ScrollView>("Trace").SetPosition(1);
    RunFrames(1);
    // At the end of the scroll the text's lower edge stands above the frame's, so the last line
    // can be read in full.
    EXPECT_GT(NodeNamed("body").WorldRect().min.y, NodeNamed("Trace").WorldRect().min.y);

    Tap("CopyButton");
    EXPECT_EQ(device.system.clipboard, body);
    // Copying must leave the dialog open, so it does not count as an answer.
    EXPECT_TRUE(answers.empty());
}

TEST_F(DialogLayouts, TheErrorDialogOpensWithoutGameData) {
    // Broken data stops the normal start, so the game opens the error dialog by itself here,
    // without Build. Its layout has to work with no item data loaded, and its text names the data
    // at fault.
    AddData("ItemData", "{ not JSON");
    Launch();
    EXPECT_FALSE(TakeLogged(LogType::Exception).empty());
    EXPECT_THAT(ComponentOf<Text>("body").GetText(), testing::HasSubstr("ItemData"));
}

}  // namespace
}  // namespace Quillmere
