/*
 * Opens the developer menu, its corner button and the cutscene viewer beside the running game,
 * taps their controls, and compares the labels with the state of the services behind them. The
 * game's own scenes stay loaded, because the switches act on them as well.
 */
#include "engine/dialogue/DialogueRunner.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "hud/devtools/DevMenuSceneAssistant.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "support/ShippedGameTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The developer scenes, which the scene loader turns away, opened straight from their files over the
// shipped game.
class DevToolsTest : public ShippedGameTest {
protected:
    void OpenDirectly(const std::string& scene) {
        engine.Scenes().OpenAsync(scene, SceneManager::Mode::Additive);
        RunFrames(3);
    }
    std::string Label(std::string_view textNode) { return ComponentOf<Text>(textNode).GetText(); }
    int Held(std::string_view itemID) { return game.Services().inventory.GetAmount(itemID); }
};

TEST_F(DevToolsTest, TheCornerButtonCannotOpenTheMenuThroughTheLoader) {
    OpenDirectly("DevMenuButtonHUD");
    Tap("DevMenuButton");
    // One frame more than OpenDirectly gives a scene to load, so a missing menu means a refusal
    // and not a slow load.
    RunFrames(4);
    EXPECT_EQ(engine.Scenes().FindScene("DevMenu"), nullptr);
}

TEST_F(DevToolsTest, TheSwitchesFlipAndSayWhatTheyWillDo) {
    CutsceneManager& cutscenes = game.Services().cutsceneManager;
    TutorialManager& tutorial = game.Services().tutorialManager;
    OpenDirectly("DevMenu");
    // A label names what the next tap will do, not the present state: "Enable Cutscenes" means
    // that they are off now.
    EXPECT_EQ(Label("CutscenesLabel"), "Enable Cutscenes");
    EXPECT_EQ(Label("TutorialLabel"), "Disable Tutorial");
    EXPECT_EQ(Label("AutoSaveLabel"), "Turn Off AutoSave");

    Tap("CutscenesButton");
    EXPECT_TRUE(cutscenes.CutscenesEnabled());
    EXPECT_EQ(Label("CutscenesLabel"), "Disable Cutscenes");
    Tap("CutscenesButton");
    EXPECT_FALSE(cutscenes.CutscenesEnabled());
    EXPECT_EQ(Label("CutscenesLabel"), "Enable Cutscenes");

    Tap("TutorialButton");
    EXPECT_FALSE(tutorial.TutorialEnabled());
    EXPECT_EQ(Label("TutorialLabel"), "Enable Tutorial");
    RunFrames(2);
    EXPECT_EQ(engine.Scenes().FindNode("TutorialPanel"), nullptr);

    Tap("AutoSaveButton");
    EXPECT_FALSE(game.Services().gameCore.CanAutoSave());
    EXPECT_EQ(Label("AutoSaveLabel"), "Turn On AutoSave");
}

TEST_F(DevToolsTest, WithoutTheTutorialHUDItsSwitchOnlyComplains) {
    engine.Scenes().UnloadAsync("TutorialHUD");
    RunFrames(2);
    OpenDirectly("DevMenu");
    Tap("TutorialButton");
    EXPECT_TRUE(game.Services().tutorialManager.TutorialEnabled());
    EXPECT_THAT(TakeLogged(LogType::Error), testing::Contains("Tutorial HUD Scene Assistant is null"));
}

// Some of these move on at once (merge items go to the hive), so the test counts what arrived.
TEST_F(DevToolsTest, AllItemsGivesTenOfEveryNumberedIDTheDataKnows) {
    Inventory& inventory = game.Services().inventory;
    std::set<std::string> known;
    // Tries 300 ids, 100 numbers with three endings each; the number is padded to three digits, so
    // 2 with "b" gives ITEM_002b.
    for (int n = 0; n < 100; ++n) {
        for (const char* variant : {"", "a", "b"}) {
            const std::string id = fmt::format("ITEM_{:03}{}", n, variant);
            if (inventory.KnowsItem(id)) known.insert(id);
        }
    }
    ASSERT_TRUE(known.contains("ITEM_002b")) << "the data has a variant";
    // Shows that the endings tried above reach far enough for this item: a "c" would be missed by
    // the search.
    ASSERT_FALSE(inventory.KnowsItem("ITEM_002c"));
    std::map<std::string, int> given;
    const Subscription counting = inventory.OnItemChanged.Subscribe(
        [&](const std::string&, const std::string& id, int before, int after) {
            // Only rises are added up. An item that goes from 0 to 10 and is then moved on, back
            // to 0, still counts as 10, where its amount held would say 0.
            if (after > before) given[id] += after - before;
        });
    OpenDirectly("DevMenu");
    Tap("GiveAllItemsButton");
    for (const std::string& id : known) EXPECT_EQ(given[id], 10) << id;
    EXPECT_EQ(given["ITEM_NECTAR"], 10);

    Tap("GiveNectarButton");
    // The tally runs on from the first button: its 10 and the 100 given by this one.
    EXPECT_EQ(given["ITEM_NECTAR"], 110);
}

TEST_F(DevToolsTest, TheCutsceneViewerListsEveryScriptNodeAndPlaysTheChosenOne) {
    OpenDirectly("CutsceneViewerScene");
    Dropdown& list = ComponentOf<Dropdown>("CutsceneList");
    const std::vector<std::string> nodes =
        engine.Scenes().FindScene("CutsceneViewerScene")->Root().Find<DialogueRunner>()->NodeNames();
    // Without this, an empty list would match an empty script and the test would pass with nothing
    // checked. It also makes index 0 below a valid choice.
    ASSERT_THAT(nodes, testing::Not(IsEmpty()));
    EXPECT_THAT(list.Options(), ElementsAreArray(nodes));

    // Cutscenes start switched off in this fixture, so they are turned on before one is asked to
    // play.
    game.Services().cutsceneManager.SetCutscenesEnabled(true);
    list.SetSelectedIndex(0);
    Tap("StartButton");
    EXPECT_TRUE(game.Services().cutsceneManager.IsCutscenePlaying());
}

}  // namespace
}  // namespace Quillmere
