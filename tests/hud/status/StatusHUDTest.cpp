/*
 * Runs the game with its status HUD over an almost empty garden and checks which parts show, what
 * they say and what their buttons do. A test writes a save and any extra scenes, launches or
 * restarts so that they are picked up, then looks up nodes by name or calls the assistant that
 * Hud() finds. Scene loading and animations need frames, so checks that depend on them come after
 * RunFrames or RunSeconds, while texts that follow the inventory are read straight after the
 * change.
 */
#include "engine/base/Json.h"
#include "engine/tween/Tweens.h"
#include "hud/status/view/StatusEntry.h"
#include "hud/status/view/StatusHUDSceneAssistant.h"
#include "shell/widgets/Tooltip.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

// The game with its own HUD over a bare garden.
struct StatusHUD : GameTest {
    StatusHUD() {
        assets.Write("Scenes/GardenScene.xml",
                     "<Scene name='GardenScene'><Node><PlaceholderGameSceneAssistant/></Node></Scene>");
    }

    // Looks the assistant up at each call and throws when there is none, so a test stops with a
    // clear message instead of using a null pointer.
    StatusHUDSceneAssistant& Hud() {
        auto* hud = engine.Scenes().Find<StatusHUDSceneAssistant>();
        if (!hud) throw Error("The status HUD is not up.");
        return *hud;
    }
    // Lists one more scene, a panel or a place, with these elements.
    void ListScene(SceneInfo scene, bool isPanel, std::string_view elements) {
        // The collection is read back, extended and written again, so earlier entries stay. The
        // file is named after SceneReference, the scene inside it after SceneName. Call it before
        // Launch.
        auto scenes = Json::FromText<SceneCollection>(assets.Read("Config/SceneCollection.json").value(), "");
        (isPanel ? scenes.UIPanelScenes : scenes.GameWorldScenes).push_back(scene);
        assets.Write("Config/SceneCollection.json", Json::ToText(scenes));
        assets.Write(fmt::format("Scenes/{}.xml", scene.SceneReference),
                     fmt::format("<Scene name='{}'>{}</Scene>", scene.SceneName, elements));
    }
    // For nodes that must exist, since the result is used unchecked. IsShown is the one to use
    // where a node may be missing.
    Node& Named(std::string_view name) { return *engine.Scenes().FindNode(name); }
    bool IsShown(std::string_view name) {
        const Node* node = engine.Scenes().FindNode(name);
        // A missing node counts as not shown, so false does not tell a hidden node from an absent
        // one.
        return node && node->IsShown();
    }
};

TEST_F(StatusHUD, EachLevelBringsItsOwnPartOfTheHud) {
    // The order matters: each row of shownAt below gives its values in this order, and a part
    // added here needs a value in all six rows.
    const std::vector<std::string> parts = {"EnergyHolder",     "NectarHolder", "BeesHolder",
                                            "NavigationHolder", "HcHolder",     "BuyEnergyHolder",
                                            "SettingsHolder",   "LevelHolder"};
    // Settings and level show from the start. Level 2 adds energy and nectar, 3 the bees, 4
    // navigation, 5 the HC counter and 6 the energy shop; nothing shown goes away again.
    const std::map<int, std::vector<bool>> shownAt = {
        {1, {false, false, false, false, false, false, true, true}},
        {2, {true, true, false, false, false, false, true, true}},
        {3, {true, true, true, false, false, false, true, true}},
        {4, {true, true, true, true, false, false, true, true}},
        {5, {true, true, true, true, true, false, true, true}},
        {6, {true, true, true, true, true, true, true, true}},
    };
    WriteSave(SaveWith(1));
    // This launch gives the loop a running game to restart. Each pass writes its save first, for
    // the restart to pick up.
    Launch();
    for (const auto& [level, expected] : shownAt) {
        WriteSave(SaveWith(level));
        Restart();
        RunFrames(2);
        for (std::size_t part = 0; part < parts.size(); ++part)
            EXPECT_EQ(IsShown(parts[part]), expected[part]) << parts[part] << " at level " << level;
        // The button comes a level later than its holder: NavigationHolder shows at 4, this at 5.
        EXPECT_EQ(IsShown("NavOverworldButton"), level >= 5) << level;
    }
}

TEST_F(StatusHUD, TwoQueuedOffersOfEnergyPayOutOnlyWhileThePriceIsHeld) {
    WriteSave(SaveWith(6, {{"ITEM_HC", 10}}));
    Launch();
    const int energy = Held("ITEM_ENERGY");
    // Both offers are made before either is answered, so each sees the full price of 10 and has
    // its button enabled.
    Hud().BuyEnergyButtonPressed();
    Hud().BuyEnergyButtonPressed();

    const std::optional<ModalDialog> first = ShownDialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Buttons[0].LabelKey, "Yes");
    EXPECT_TRUE(first->Buttons[0].ButtonInteractable);
    AnswerDialog(true);
    EXPECT_EQ(Held("ITEM_ENERGY"), energy + 100);
    EXPECT_EQ(Held("ITEM_HC"), 0);

    // The second was offered while the price was still held.
    const std::optional<ModalDialog> second = ShownDialog();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->Buttons[0].ButtonInteractable);
    // Saying yes has to check the price again. The first offer took the 10, so this one must leave
    // energy at 100 more, not 200, and HC at 0, not -10.
    AnswerDialog(true);
    EXPECT_EQ(Held("ITEM_ENERGY"), energy + 100);
    EXPECT_EQ(Held("ITEM_HC"), 0);
    // One record for two accepted offers: the one that could not be paid for reports no spending.
    EXPECT_THAT(TakeAnalytics(), testing::Contains("HCSink(Amount=10,Purpose=BuyEnergy)").Times(1));
}

TEST_F(StatusHUD, AnOfferThatCannotBePaidForCannotBeTaken) {
    // One short of the price of 10. The offer still appears, but with another label and a button
    // that cannot be pressed.
    WriteSave(SaveWith(6, {{"ITEM_HC", 9}}));
    Launch();
    const int energy = Held("ITEM_ENERGY");
    Hud().BuyEnergyButtonPressed();
    const std::optional<ModalDialog> offer = ShownDialog();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Buttons[0].LabelKey, "Need Zav Urode");
    EXPECT_FALSE(offer->Buttons[0].ButtonInteractable);
    AnswerDialog(false);
    EXPECT_EQ(Held("ITEM_HC"), 9);
    EXPECT_EQ(Held("ITEM_ENERGY"), energy);
}

TEST_F(StatusHUD, SeedsFlyToTheHiveInTheGardenAndCurrenciesToTheirCounters) {
    WriteSave(SaveWith(6));
    Launch();
    ViewContextManager& contexts = Services().viewContextManager;
    // Throws when no context has the ID, so a missing registration fails the test here.
    const auto placeOf = [&](const char* id) { return contexts.TryGetContext(id).value().FeedbackPosition; };
    EXPECT_EQ(placeOf("Flower"), engine.Scenes().FindNode("HiveRoot")->Position());
    EXPECT_EQ(placeOf("ITEM_HC"), engine.Scenes().FindNode("HcRoot")->Position());
    EXPECT_EQ(placeOf("ItemBundle"), engine.Scenes().FindNode("HiveRoot")->Position());
    // The tutorial's arrow finds a way out only where one is shown; the hive is still shut.
    EXPECT_EQ(placeOf("NavOverworldUIButton"), engine.Scenes().FindNode("NavOverworldButton")->Position());
    EXPECT_FALSE(contexts.ContainsContext("NavHiveUIButton"));
}

TEST_F(StatusHUD, TheSeedPaletteClearsTheHudButNotTheEnergyShop) {
    // A bare palette that needs no seeds or data; what counts is that a scene of this name gets
    // loaded.
    assets.Write("Scenes/Panels/ItemPalette.xml",
                 "<Scene name='ItemPalette'><Canvas id='canvas'><PlaceholderUISceneAssistant "
                 "mainCanvas='#canvas'/></Canvas></Scene>");
    WriteSave(SaveWith(6));
    Launch();
    const std::vector<std::string> cleared = {"EnergyHolder",   "HcHolder", "LevelHolder", "OuterNavigation",
                                              "SettingsHolder", "BeeRoot",  "Alerts"};
    // Seen first, so that their absence below can be put down to the palette.
    for (const std::string& part : cleared) EXPECT_TRUE(IsShown(part)) << part;

    Services().sceneLoader.AddSceneAsync("ItemPalette");
    RunFrames(3);
    for (const std::string& part : cleared) EXPECT_FALSE(IsShown(part)) << part;
    // The shop stays although the energy counter beside it in the list of parts is cleared.
    EXPECT_TRUE(IsShown("BuyEnergyHolder"));

    Services().sceneLoader.RemoveSceneAsync("ItemPalette");
    RunFrames(3);
    for (const std::string& part : cleared) EXPECT_TRUE(IsShown(part)) << part;
}

TEST_F(StatusHUD, InsideABuildingTheOnlyWayIsBack) {
    // The workshop asks for the StatusHUD itself, so the HUD is still up inside and can show its
    // back button.
    ListScene({.SceneReference = "Workshop", .SceneName = "Workshop", .RequiredHudElements = {"StatusHUD"}},
              false, "<Node><WorshopSceneAssistant/></Node>");
    WriteSave(SaveWith(6));
    Launch();
    Services().sceneLoader.NavigateToSceneAsync("Workshop");
    RunFrames(5);
    EXPECT_TRUE(IsShown("BackButton"));
    EXPECT_FALSE(IsShown("NavOverworldButton"));
    EXPECT_FALSE(IsShown("NavBacking"));

    Hud().BackButtonPressed();
    // The manager's answer changes at once; the scene and the buttons follow some frames later.
    EXPECT_FALSE(Services().hudManager.InsideBuilding());
    RunFrames(5);
    EXPECT_EQ(Services().sceneLoader.CurrentSceneName(), "GardenScene");
    EXPECT_FALSE(IsShown("BackButton"));
    EXPECT_TRUE(IsShown("NavOverworldButton"));
    // The garden's own button is no way out of the garden.
    EXPECT_FALSE(Named("NavGardenButton").Get<Button>()->IsInteractable());
}

TEST_F(StatusHUD, EnergyAboveItsCapStandsOut) {
    WriteSave(SaveWith(6, {{"ITEM_ENERGY", 105}}));
    Launch();
    // The same component is kept through the change below, so its text and colour must be updated
    // in place, without waiting for a frame.
    const Text& amount = *Named("EnergyAmount").Get<Text>();
    EXPECT_EQ(amount.GetText(), "<b>105/100</b>");
    EXPECT_NE(amount.GetColor(), StatusEntry::AMOUNT_COLOUR);

    // Down to exactly 100, which is not above the cap: plain text and the usual colour return.
    Services().inventory.RemoveAmount("ITEM_ENERGY", 5);
    EXPECT_EQ(amount.GetText(), "100/100");
    EXPECT_EQ(amount.GetColor(), StatusEntry::AMOUNT_COLOUR);
}

TEST_F(StatusHUD, TheBeeCountsTooltipHangsBelowItLikeTheOtherCountersOnASmallScreen) {
    // Set before the launch, so that the HUD is laid out on a small screen, where canvas units and
    // screen pixels differ.
    engine.SetScreen({.size = {1280, 720}});
    WriteSave(SaveWith(3));
    Launch();
    // From the counter down to the bottom edge of its tooltip, in screen pixels.
    const auto gapUnder = [this](std::string_view counter) {
        Tap(counter);
        RunFrames(3);
        const Node& tooltip = engine.Scenes().Find<Tooltip>()->GetNode();
        // Position is the tooltip's centre in screen pixels, but Size is in canvas units and has
        // to be scaled before it is halved. At a scale of 2/3, a height of 90 covers 60 pixels and
        // the edge lies 30 below the centre.
        const float bottom =
            tooltip.Position().y - tooltip.Size().y * tooltip.FindAbove<Canvas>()->ScaleFactor() / 2;
        const float gap = Named(counter).Position().y - bottom;
        // The tooltip has to be gone before the next counter is tapped, or Find could return the
        // old one.
        Services().sceneLoader.RemoveSceneAsync(Tooltip::SCENE_NAME);
        RunFrames(2);
        return gap;
    };
    EXPECT_NEAR(gapUnder("BeeCounter"), gapUnder("NectarCounter"), 1.0f);
}

TEST_F(StatusHUD, TheExperienceBarStaysOutUntilFourSecondsAfterTheLastGain) {
    WriteSave(SaveWith(6));
    Launch();
    const Node& bar = Named("XpRoot");
    // Read while the bar is still out after the launch. An anchor of 1 is its place when tucked
    // away.
    const float shownAnchor = bar.AnchorMin().y;
    RunSeconds(5);
    EXPECT_FLOAT_EQ(bar.AnchorMin().y, 1);

    Services().inventory.AddAmount("ITEM_XP", 1);
    RunSeconds(1);
    Services().inventory.AddAmount("ITEM_XP", 1);
    // Now 4.9 seconds after the first gain but 3.9 after the second. The bar is still out, so the
    // second gain must have restarted the wait.
    RunSeconds(3.9);
    EXPECT_FLOAT_EQ(bar.AnchorMin().y, shownAnchor);
    // 4.6 seconds after the last gain, which leaves 0.6 beyond the wait for the bar to slide away.
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(bar.AnchorMin().y, 1);
    EXPECT_FLOAT_EQ(Named("XpFill").Get<Image>()->FillAmount(), 0.2f);
}

// The last level's target can never be reached, so the HUD shows what is held against no target.
TEST_F(StatusHUD, AtTheLastLevelTheExperienceStandsAloneInAFullBar) {
    WriteSave(SaveWith(1));
    Launch();
    // The same 4 experience at both levels: 4 of 10 fills 0.4 at level 11, while level 12 drops
    // the target from the text and shows a full bar.
    for (const auto& [level, text, fill] : {std::tuple{11, "4/10", 0.4f}, std::tuple{12, "4", 1.0f}}) {
        WriteSave(SaveWith(level, {{"ITEM_XP", 4}}));
        Restart();
        RunFrames(2);
        EXPECT_EQ(Named("XpAmount").Get<Text>()->GetText(), text) << level;
        EXPECT_FLOAT_EQ(Named("XpFill").Get<Image>()->FillAmount(), fill) << level;
        EXPECT_FLOAT_EQ(Named("StarFill").Get<Image>()->FillAmount(), fill) << level;
    }
}

}  // namespace
}  // namespace Quillmere
