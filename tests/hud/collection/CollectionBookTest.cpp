/*
 * Drives the collection book in a launched garden: bees are given and flowers discovered first,
 * then the book's scene is added, its entries and tabs are tapped, and the outcome is read from
 * the services and from named nodes. Bees and flowers share the fixture's templates, which find an
 * entry by its id and return the panel it opens. Scenes open and close over several frames, so
 * each such request is followed by a few frames before anything is checked.
 */
#include "engine/input/PointerRouter.h"
#include "hud/collection/view/BeeInfoPanelUI.h"
#include "hud/collection/view/CollectionPanelUI.h"
#include "hud/collection/view/FlowerInfoPanelUI.h"
#include "hud/feedback/view/ItemFeedbackViewManager.h"
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

struct CollectionBook : GardenTest {
    // A new bee may raise a dialog. It is answered before the next bee is given, so that none is
    // left standing over the book.
    void LaunchWithBees(const std::vector<std::string>& bees = {BEATRICE}) {
        WriteSave(SaveWith(6));
        Launch();
        for (const std::string& bee : bees) {
            Services().inventory.AddAmount(bee, 1);
            if (ShownDialog()) AnswerDialog();
        }
    }
    void OpenBook() {
        Services().sceneLoader.AddSceneAsync(CollectionPanelUI::SCENE_NAME);
        RunFrames(3);
    }
    template <class Entry>
    Entry& EntryFor(const std::string& id) {
        // The book must be loaded, as the scene found is used unchecked. Bee and flower entries
        // have different id getters; the compile-time branch drops the one that Entry lacks.
        for (Entry* entry :
             engine.Scenes().FindScene(CollectionPanelUI::SCENE_NAME)->Root().FindAll<Entry>()) {
            if constexpr (std::is_same_v<Entry, PanelButtonBee>) {
                if (entry->BeeID() == id) return *entry;
            } else if (entry->FlowerID() == id) {
                return *entry;
            }
        }
        // Throwing ends the test with the missing id named, where a null would have to be checked
        // by each caller.
        throw Error("The book has no entry for {}.", id);
    }
    template <class Panel, class Entry>
    Panel& Open(const std::string& id) {
        // The handler is called directly, not through a pointer, so whatever covers the entry on
        // screen does not matter. The reference returned is good only while the panel's scene
        // stays loaded.
        EntryFor<Entry>(id).HandleTap();
        RunFrames(3);
        return *engine.Scenes().Find<Panel>();
    }
    int Flights() { return engine.Scenes().Find<ItemFeedbackViewManager>()->FeedbackDelayCounter(); }
    int EntriesIn(std::string_view holder) {
        return std::ssize(NodeNamed(holder).FindAll<PanelButtonCollectionUI>());
    }
    // Hidden texts are left out, so a test sees what a player could read and not what lies ready
    // in inactive nodes.
    std::vector<std::string> ShownTexts(std::string_view root) {
        std::vector<std::string> texts;
        for (Text* text : NodeNamed(root).FindAll<Text>()) {
            if (text->GetNode().IsShown()) texts.push_back(text->GetText());
        }
        return texts;
    }
};

TEST_F(CollectionBook, BeesStandByJobAndEveryFlowerHasAnEntryThatAnswersOnceDiscovered) {
    // One bee for each holder counted below: a bee filed under the wrong job would leave one
    // holder with 0 entries and another with 2.
    AddBee("BEE_EXPLORER_01", "Vivian", BeeData::JOB_ID_EXPLORER);
    AddBee("BEE_CARPENTER_01", "Cora", "CARPENTER");
    LaunchWithBees({BEATRICE, "BEE_EXPLORER_01", "BEE_CARPENTER_01"});
    Garden().MarkFlowerAsDiscovered("FLOWER_DAISY", Sow()->EntityID());
    OpenBook();
    ComponentOf<FlowerCollectionTab>("FlowerTab").HandleTap();
    RunFrames(2);
    EXPECT_FALSE(NodeNamed("BeePage").IsActive());

    // The bees' page is inactive by now, but its entries still count, because EntriesIn does not
    // ask whether they are shown.
    EXPECT_EQ(EntriesIn("GardenerBees"), 1);
    EXPECT_EQ(EntriesIn("ExplorerBees"), 1);
    EXPECT_EQ(EntriesIn("CrafterBees"), 1);
    // The expected number comes from the data, undiscovered flowers included, so a flower added
    // there needs no change here.
    EXPECT_EQ(EntriesIn("Flowers"), std::ssize(Services().dataStore.FlowerData().Items()));
    EXPECT_TRUE(EntryFor<PanelButtonFlower>("FLOWER_DAISY").GetNode().Get<Button>()->IsInteractable());
    EXPECT_FALSE(EntryFor<PanelButtonFlower>("BUSH_BERRY").GetNode().Get<Button>()->IsInteractable());
}

TEST_F(CollectionBook, TheFirstLookAtABeePaysOnceAndTheBookHidesItsCloseButtonMeanwhile) {
    LaunchWithBees();
    OpenBook();
    // Read after the launch, so that XP from the save or from receiving the bee does not enter the
    // sum.
    const int xp = Held("ITEM_XP");
    BeeInfoPanelUI& panel = Open<BeeInfoPanelUI, PanelButtonBee>(BEATRICE);
    EXPECT_EQ(Held("ITEM_XP"), xp + CollectionUIInformation::FirstViewXPReward);
    EXPECT_EQ(Flights(), 1);
    EXPECT_TRUE(Services().collectionUIInformation.HasIDBeenViewed(BEATRICE));
    EXPECT_FALSE(NodeNamed("BookCloseButton").IsActive());

    panel.OnCloseRequested();
    RunFrames(3);
    EXPECT_TRUE(NodeNamed("BookCloseButton").IsActive());
    Open<BeeInfoPanelUI, PanelButtonBee>(BEATRICE);
    // Still compared with the amount from before the first look: a second payment would show as
    // twice the reward.
    EXPECT_EQ(Held("ITEM_XP"), xp + CollectionUIInformation::FirstViewXPReward);
}

TEST_F(CollectionBook, AClaimThatEndsTheRankShowsTheNextRanksChoresAndTitleAtOnce) {
    LaunchWithBees();
    // Marked as viewed beforehand, so that opening the panel pays no first-look reward and the XP
    // gained below is the claim's alone.
    Services().collectionUIInformation.MarkIDAsViewed(BEATRICE);
    // A count of 2 completes the rank's single chore, which is what makes the claim button active.
    Bees().IncrementBeeChore(BEATRICE, "NURTURE_FLOWER", "", 2);
    OpenBook();
    BeeInfoPanelUI& panel = Open<BeeInfoPanelUI, PanelButtonBee>(BEATRICE);
    EXPECT_EQ(ComponentOf<Text>("BeeInfoRank").GetText(), "\u2018Rank 1\u2019 Gardener");
    ASSERT_EQ(panel.ChoreRows().size(), 1u);
    EXPECT_TRUE(NodeNamed("ClaimButton").IsActive());

    const int xp = Held("ITEM_XP");
    panel.ChoreRows()[0]->HandleClaimButtonTapped();
    RunFrames(2);
    EXPECT_EQ(Bees().GetBee(BEATRICE).Rank(), 2);
    EXPECT_EQ(ComponentOf<Text>("BeeInfoRank").GetText(), "\u2018Rank 2\u2019 Gardener");
    // One row again, but for the next rank's chore, whose count starts from 0. The rows are asked
    // for anew, since the claim changes them.
    ASSERT_EQ(panel.ChoreRows().size(), 1u);
    // Contains compares whole strings, so the leading space is part of the label and has to match.
    EXPECT_THAT(ShownTexts("Chores"), testing::Contains(" 0/2"));
    EXPECT_EQ(Held("ITEM_XP"), xp + BeeManager::XP_FOR_CLAIMING_CHORE);
}

TEST_F(CollectionBook, AFlowerShowsItsNectarOrItsBushsItemAndEachStageOfItsGrowth) {
    LaunchWithBees();
    for (const char* flower : {"FLOWER_DAISY", "BUSH_BERRY"})
        Garden().MarkFlowerAsDiscovered(flower, Sow()->EntityID());
    OpenBook();

    Open<FlowerInfoPanelUI, PanelButtonFlower>("FLOWER_DAISY");
    EXPECT_EQ(ComponentOf<Text>("FlowerInfoRarity").GetText(), "Common Flower");
    EXPECT_EQ(ComponentOf<Text>("FlowerInfoYieldTitle").GetText(), "Nectar available");
    // A flower has three stages of growth here and the bush only two, so the second panel must not
    // keep a stage from the first.
    EXPECT_EQ(NodeNamed("Growth").Children().size(), 3u);

    Open<FlowerInfoPanelUI, PanelButtonFlower>("BUSH_BERRY");
    EXPECT_EQ(ComponentOf<Text>("FlowerInfoYieldTitle").GetText(), "Item available");
    EXPECT_EQ(NodeNamed("Growth").Children().size(), 2u);
    EXPECT_FLOAT_EQ(NodeNamed("Growth").Children()[0]->Scale().x, FlowerInfoPanelUI::SEEDLING_SCALE);
}

// The button that opens the book also closes it, yet another panel's blocker covers it as it covers the HUD.
TEST_F(CollectionBook, TheBeesButtonStandsOverItsOwnBookAndUnderOtherPanels) {
    // A bare garden, with the HUD that the game lists for it.
    assets.Write("Scenes/GardenScene.xml",
                 "<Scene name='GardenScene'><Node><PlaceholderGameSceneAssistant/></Node></Scene>");
    LaunchWithBees();
    const Node& button = NodeNamed("BeesMenuButton");
    // The hit may be a child of the button, such as its picture, so anything within it counts. No
    // hit at all means that the button is out of reach.
    const auto reaches = [&] {
        const Node* hit = engine.Pointers().HitTest(button.WorldRect().Centre());
        return hit && hit->IsWithin(button);
    };
    ASSERT_TRUE(reaches());
    // This tap goes to a point on the screen, unlike Open's direct call, so it works only if
    // nothing lies over the button.
    Tap(button.WorldRect().Centre());
    RunFrames(3);
    ASSERT_TRUE(Services().sceneLoader.IsSceneLoaded(CollectionPanelUI::SCENE_NAME));
    EXPECT_TRUE(reaches());
    Tap(button.WorldRect().Centre());
    RunFrames(3);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(CollectionPanelUI::SCENE_NAME));

    Services().sceneLoader.AddSceneAsync("SettingsPanel");
    RunFrames(3);
    EXPECT_FALSE(reaches());
}

TEST_F(CollectionBook, ACutsceneClosesTheBookAndItsPanel) {
    LaunchWithBees();
    OpenBook();
    Open<BeeInfoPanelUI, PanelButtonBee>(BEATRICE);
    CutsceneManager& cutscenes = Services().cutsceneManager;
    cutscenes.SetCutscenesEnabled(true);
    cutscenes.PlayCutscene("CUTSCENE_ANY", true);
    RunFrames(3);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(CollectionPanelUI::SCENE_NAME));
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(BeeInfoPanelUI::SCENE_NAME));
    // The cutscene is ended by hand, and what follows from that gets its frames before the fixture
    // goes away.
    cutscenes.OnCustsceneComplete(true);
    RunFrames(3);
}

}  // namespace
}  // namespace Quillmere
