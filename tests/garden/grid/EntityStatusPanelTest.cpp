/*
 * Opens status panels by tapping flower and obstacle views in a launched 6 by 6 garden, then
 * checks what the panel shows and what its button does. A test sows flowers, advances them with
 * Work or StartWork, and gets a view from ViewOf for OpenOn to tap. Layout is read as anchors and
 * world rectangles, usually after running a frame or two on the open panel. The button is pressed
 * through screen input, and its effect is read from the flower's timer, the bee's task, the sounds
 * and the analytics.
 */
#include "garden/grid/view/EntityStatusPanel.h"
#include "garden/grid/view/GardenView.h"
#include "shell/camera/CameraController.h"
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

// Panels opened by taps on the garden's flower views.
struct StatusPanels : GardenTest {
    std::vector<std::string> sounds;
    // Declared after sounds, so it is destroyed first and the vector its callback writes to
    // outlives it.
    Subscription soundLog =
        engine.Mixer().OnStarted.Subscribe([this](const std::string& path) { sounds.push_back(path); });

    StatusPanels() {
        WriteGardenScene(R"(a a a a a a
              a a a a a a
              a a a a a a
              a a a a a a
              a a a a a a
              a a a a a a)");
    }
    // Rank 0 launches without writing a save; any other rank first writes a level 1 save with 100
    // energy and Beatrice at that rank.
    void Begin(int rank = 0) {
        if (rank) {
            PlayerSaveData save = SaveWith(1, {{"ITEM_ENERGY", 100}});
            save.BeeManagerSaveData.BeeSaveData = {{.Rank = rank, .EntityID = BEATRICE}};
            WriteSave(save);
        }
        Launch();
    }
    GardenView& Views() { return ComponentOf<GardenView>("Garden"); }
    // Runs a frame before the lookup, so a flower sown just now can be passed in. Each call
    // therefore moves the game on, and at() throws if no view is listed under the flower's ID.
    ProgressableEntityView& ViewOf(const std::shared_ptr<Flower>& flower) {
        RunFrames(1);
        return *Views().AllFlowers().at(flower->EntityID());
    }
    // Runs no frame after the tap, so callers do that themselves before reading the layout. The
    // cast gives null both when nothing opened and when the active panel is of another type, and
    // either case throws with the item's ID.
    EntityStatusPanel& OpenOn(ProgressableEntityView& view) {
        view.HandleTap();
        auto* panel = dynamic_cast<EntityStatusPanel*>(Views().ActiveEntityStatusPanel.Get());
        if (!panel) throw Error("No panel opened on {}.", view.Entity()->ItemID());
        return *panel;
    }
    // Goes through a tap at the button's place on the screen instead of calling its handler, so
    // whether the button accepts input is part of what is tested.
    void Press(EntityStatusPanel& panel) { Tap(panel.ActionButton().GetNode().WorldRect().Centre()); }
    static Node& PartOf(const EntityStatusPanel& panel, std::string_view name) {
        return *panel.GetNode().FindNode(name);
    }
    // The part's right edge as a fraction of its parent's width, where 1 is the parent's own right
    // edge.
    static float RightAnchor(const EntityStatusPanel& panel, std::string_view name) {
        return PartOf(panel, name).AnchorMax().x;
    }
};

TEST_F(StatusPanels, TheBeeRowFitsTheGardenersAndTheFirstFreeOneIsPickedQuietly) {
    AddBee("BEE_GARDENER_03", "Ottilie", BeeData::JOB_ID_GARDENER);
    Begin();
    auto& daisy = ViewOf(Sow());
    // The garden starts with Beatrice alone, and the second and third passes each add one
    // gardener, so the count grows over the loop and the order of the pairs matters.
    for (const auto& [gardeners, anchor] : {std::pair{1, 0.885f}, {2, 0.975f}, {3, 1.0f}}) {
        if (gardeners == 2) Services().inventory.AddAmount("BEE_GARDENER_02", 1);
        if (gardeners == 3) Services().inventory.AddAmount("BEE_GARDENER_03", 1);
        // A new bee is announced, and a dialog would close the panel.
        if (ShownDialog()) AnswerDialog();
        EntityStatusPanel& panel = OpenOn(daisy);
        RunFrames(1);
        EXPECT_NEAR(RightAnchor(panel, "BeeRow"), anchor, 1e-4) << gardeners;
        // Compares addresses, not text: the panel must refer to the very bee the manager holds,
        // and a copy with an equal ID would fail.
        EXPECT_EQ(&panel.SelectedBee()->EntityID(), &Bees().GetBee(BEATRICE).EntityID());
        panel.OnCloseRequested();
        RunFrames(1);
    }
    // Three panels have each picked a bee by now, and none of those picks may sound like a choice
    // made by the player.
    EXPECT_THAT(sounds, testing::Not(testing::Contains("event:/SFX/SelectBee")));
}

TEST_F(StatusPanels, AHarvestCountsNectarOutOfTheWholeYieldWithADividerPerHarvest) {
    Begin();
    const auto flower = Sow();
    Work(*flower, 3);  // two nurtures and the first harvest
    const EntityStatusPanel& panel = OpenOn(ViewOf(flower));
    RunFrames(1);

    // A 380 by 44 bar over 12 nectar: 2 collected, the next harvest takes 4 more.
    const float least = 44.0f / PartOf(panel, "StageBar").Size().x;
    // at(0) is a stub as wide as the bar is high, at(12) the full width. With least = 44 / 380,
    // about 0.116, at(10) is about 0.853 and at(6) about 0.558.
    const auto at = [least](float nectar) { return least + (1 - least) * nectar / 12; };
    // The bar runs down: 12 less the 2 collected leaves 10 for the back fill, and 10 less the next
    // 4 leaves 6 for the front one.
    EXPECT_NEAR(RightAnchor(panel, "SubBG"), at(10), 1e-4);
    EXPECT_NEAR(RightAnchor(panel, "SubFG"), at(6), 1e-4);
    std::vector<float> dividers;
    for (Node* divider : PartOf(panel, "Dividers").Children()) dividers.push_back(divider->AnchorMin().x);
    // ElementsAre fixes number and order as well, so there is no divider at either end of the bar.
    EXPECT_THAT(dividers, ElementsAre(testing::FloatNear(at(10), 1e-4), testing::FloatNear(at(6), 1e-4)));
    EXPECT_FALSE(PartOf(panel, "BonusSection").IsActive()) << "no bonus at the first rank";
}

// A bar given no dividers of its own is cut at every step: an obstacle's two clearings, a bush's two harvests
// of berries.
TEST_F(StatusPanels, ABarWithoutDividersOfItsOwnIsCutAtEveryStep) {
    PlayerSaveData save = SaveWith(5, {{"ITEM_ENERGY", 100}});  // the level from which obstacles take taps
    save.BeeManagerSaveData.BeeSaveData = {{.Rank = 1, .EntityID = BEATRICE}};
    WriteSave(save);
    Launch();
    const auto bramble = Services().mineFactory.Create("MINE_BRAMBLE", {1, 1});
    const auto bush = Sow("BUSH_BERRY", {-2, -2});
    Work(*bush);
    RunSeconds(12);  // the discovery plays out
    // Looked up only after the frames above have run; at() would throw for an entity that has no
    // view yet.
    const std::vector<ProgressableEntityView*> views = {Views().AllMines().at(bramble->EntityID()).Get(),
                                                        Views().AllFlowers().at(bush->EntityID()).Get()};
    for (ProgressableEntityView* view : views) {
        SCOPED_TRACE(view->Entity()->ItemID());
        EntityStatusPanel& panel = OpenOn(*view);
        RunFrames(1);
        std::vector<float> dividers;
        for (Node* divider : PartOf(panel, "Dividers").Children()) dividers.push_back(divider->AnchorMin().x);
        const float least = 44.0f / PartOf(panel, "StageBar").Size().x;
        // Two steps need a single cut, halfway along the part of the bar beyond the stub.
        EXPECT_THAT(dividers, ElementsAre(testing::FloatNear(least + (1 - least) / 2, 1e-4)));
        panel.OnCloseRequested();
        RunFrames(1);
    }
}

TEST_F(StatusPanels, ARankedGardenersBonusStandsBesideTheNectarOfTheHarvest) {
    Begin(3);
    const auto flower = Sow();
    // Two nurtures, so that the next interaction is a harvest and its reward is nectar.
    Work(*flower, 2);
    const EntityStatusPanel& panel = OpenOn(ViewOf(flower));
    RunFrames(2);
    const int nectar = flower->CurrentInteractionReward().front().Amount;
    const int bonus = Bees().GetBee(BEATRICE).GetBonusNectarForNectarAmount(nectar);
    // Without a bonus of at least 1 the checks below would have nothing to show, so the test stops
    // here if the rank yields none.
    ASSERT_GE(bonus, 1);
    EXPECT_TRUE(PartOf(panel, "BonusSection").IsActive());
    const auto bonuses = PartOf(panel, "Bonus").FindAll<ItemPortraitDisplay>();
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses.front()->ItemAmount(), bonus);
}

TEST_F(StatusPanels, TwoFingersOnTwoFlowersLeaveOnePanelAndABusyBeeCannotBeSentAgain) {
    Begin();
    const auto first = Sow("FLOWER_DAISY", {0, 0});
    const auto second = Sow("FLOWER_DAISY", {1, 0});
    // Both views are fetched before either tap, because ViewOf runs a frame and the two taps have
    // to fall within the same one.
    ProgressableEntityView& firstView = ViewOf(first);
    ProgressableEntityView& secondView = ViewOf(second);
    EntityStatusPanel& left = OpenOn(firstView);
    EntityStatusPanel& right = OpenOn(secondView);
    // Read before the next frame, while the closed panel's node still exists; left must not be
    // used after that.
    EXPECT_TRUE(left.GetNode().IsDying());
    RunFrames(1);
    EXPECT_EQ(right.SelectedBee()->EntityID(), BEATRICE);

    // Meanwhile she is sent elsewhere: the stale button must neither pay nor send her twice.
    StartWork(*first);
    Press(right);
    EXPECT_FALSE(second->Timer());
    EXPECT_EQ(Bees().GetBee(BEATRICE).CurrentTask(), first->EntityID());
    EXPECT_THAT(sounds, testing::Not(testing::Contains("event:/SFX/Clear_Mine")));
}

TEST_F(StatusPanels, APanelOpenWhileTheGardenerIsBusyOffersHerOnceSheIsFree) {
    Begin();
    const auto first = Sow("FLOWER_DAISY", {0, 0});
    const auto second = Sow("FLOWER_DAISY", {1, 0});
    StartWork(*first);
    EntityStatusPanel& panel = OpenOn(ViewOf(second));
    RunFrames(1);
    EXPECT_EQ(ComponentOf<Text>("ActionLabel").GetText(), "No Free Bee");
    EXPECT_FALSE(panel.ActionButton().IsInteractable());

    // Long enough for the nurture to end. The panel is not reopened, so the label, the bee and the
    // button have to change on the one already showing.
    Skip(std::chrono::minutes(10));
    RunFrames(2);
    ASSERT_FALSE(Bees().GetBee(BEATRICE).HasTask());
    EXPECT_EQ(ComponentOf<Text>("ActionLabel").GetText(), "Nurture");
    // Stops the test before a missing bee is dereferenced on the next line.
    ASSERT_TRUE(panel.SelectedBee());
    EXPECT_EQ(panel.SelectedBee()->EntityID(), BEATRICE);
    EXPECT_TRUE(panel.ActionButton().IsInteractable());
}

TEST_F(StatusPanels, TheButtonStartsTheStageAndSendsTheBeeAndADialogClosesThePanel) {
    Begin();
    const auto flower = Sow();
    EntityStatusPanel& panel = OpenOn(ViewOf(flower));
    RunFrames(1);
    Press(panel);
    EXPECT_TRUE(flower->Timer());
    EXPECT_EQ(Bees().GetBee(BEATRICE).CurrentTask(), flower->EntityID());
    EXPECT_THAT(sounds, testing::Contains("event:/SFX/Clear_Mine"));
    EXPECT_FALSE(engine.Scenes().Find<EntityStatusPanel>());

    // Held by handle because this panel is expected to be destroyed: the handle then tests false,
    // where a reference would dangle.
    Handle<EntityStatusPanel> next = &OpenOn(ViewOf(Sow("FLOWER_DAISY", {2, 2})));
    RunFrames(1);
    EXPECT_FALSE(next->ActionButton().IsInteractable()) << "no free gardener";
    Services().modalDialogManager.EnqueueDialog({.TitleKey = "Hello", .Buttons = {{"OK"}}});
    RunFrames(3);
    EXPECT_FALSE(next);
}

TEST_F(StatusPanels, TheTutorialHearsOfEachHarvestPanelOnceWhateverTheBeesDoWhileItIsOpen) {
    KeepTutorial();
    PlayerSaveData save = SaveWith(1, {{"ITEM_ENERGY", 100}});
    save.BeeManagerSaveData.BeeSaveData = {{.Rank = 1, .EntityID = BEATRICE}};
    save.TutorialManagerSaveData = {{6, 0}};  // the step that asks for three more harvests
    WriteSave(save);
    Launch();
    ASSERT_EQ(Services().tutorialManager.MainTutorial()->CurrentStep()->TitleText, "Collecting Nectar");
    Services().inventory.AddAmount("BEE_GARDENER_02", 1);
    AnswerDialog();
    const auto flower = Sow();
    const auto other = Sow("FLOWER_DAISY", {2, 2});
    Work(*flower, 2);
    RunFrames(600);  // the discovery plays out
    // A gardener comes home, and another is sent, while the panel is open.
    StartWork(*other, "BEE_GARDENER_02");
    // Empties the log, so the list checked at the end starts with the opening of the panel.
    TakeAnalytics();
    EntityStatusPanel& panel = OpenOn(ViewOf(flower));
    RunFrames(1);
    Skip(std::chrono::minutes(10));
    RunFrames(2);
    ASSERT_FALSE(Bees().GetBee("BEE_GARDENER_02").HasTask());
    Press(panel);
    RunFrames(2);
    EXPECT_TRUE(flower->Timer());
    // The exact list proves that the panel was reported once, although a gardener came home while
    // it was open.
    EXPECT_THAT(TakeAnalytics(),
                ElementsAre("EntityStatusPanelDisplayed", "FlowerHarvested(ItemID=FLOWER_DAISY)"));
}

TEST_F(StatusPanels, APanelOverAnEntityByTheEdgeStaysOnTheScreen) {
    Begin();
    ProgressableEntityView& view = ViewOf(Sow());
    const CameraController& camera = *Services().gameCore.MainCameraController();
    // Five pixels in from the right and bottom edges. Only the view's node moves; the flower keeps
    // its cell.
    view.GetNode().SetPosition(camera.ScreenToWorldPoint({engine.GetScreen().size.x - 5, 5}));
    EntityStatusPanel& panel = OpenOn(view);
    RunFrames(2);
    const Rect shown = PartOf(panel, "StatusLayout").WorldRect();
    EXPECT_LE(shown.max.x, engine.GetScreen().size.x + 0.01f);
    EXPECT_GE(shown.min.y, -0.01f);

    // Over an entity by the top it leaves the counters there, and the energy timer under them, uncovered.
    panel.GetNode().Destroy();
    RunFrames(1);
    view.GetNode().SetPosition(
        camera.ScreenToWorldPoint({engine.GetScreen().size.x / 2, engine.GetScreen().size.y - 5}));
    const EntityStatusPanel& high = OpenOn(view);
    RunFrames(2);
    // The 175 is in canvas units and the rectangles are in pixels, so at a scale of 2 the top 350
    // pixels must stay clear.
    const float scale = high.GetNode().FindAbove<Canvas>()->ScaleFactor();
    EXPECT_LE(PartOf(high, "StatusLayout").WorldRect().max.y,
              engine.GetScreen().size.y - 175 * scale + 0.01f);
}

}  // namespace
}  // namespace Quillmere
