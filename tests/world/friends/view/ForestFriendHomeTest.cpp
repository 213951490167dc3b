#include "engine/base/Json.h"
#include "hud/inventory/view/GiftItemTooltip.h"
#include "hud/inventory/view/InventoryMenu.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/HudManager.h"
#include "shell/widgets/GuideTooltip.h"
#include "support/WithFriends.h"
#include "world/friends/ForestFriendManager.h"
#include "world/friends/view/AnimationHeart.h"
#include "world/friends/view/CollectForestFriendVisitRewards.h"
#include "world/friends/view/ForestFriendChatPanel.h"
#include "world/friends/view/ForestFriendFunctionGeneric.h"
#include "world/friends/view/ForestFriendModalDialogView.h"
#include "world/friends/view/ForestFriendPanelButton.h"
#include "world/friends/view/ForestFriendProfilePanel.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

// The otter's home is Lulu's room with the otter's ID in it, and its HUD is the tools.
class ForestFriendHome : public WithFriends<> {
protected:
    static constexpr const char* HOME = "ForestFriendOtterScene";

    ForestFriendHome() {
        std::string home = builtAssets.Read("Scenes/Homes/ForestFriendLuluScene.xml").value();
        for (const auto& [from, to] : {std::pair{"FRIEND_LULU", OTTER}, {"ForestFriendLuluScene", HOME}})
            home.replace(home.find(from), std::string_view(from).size(), to);
        assets.Write("Scenes/Homes/ForestFriendOtterScene.xml", home);
        auto scenes = Json::FromText<SceneCollection>(assets.Read("Config/SceneCollection.json").value(), "");
        scenes.ForestFriendScenes = {{.SceneReference = "Homes/ForestFriendOtterScene",
                                      .SceneName = HOME,
                                      .RequiredHudElements = {"ToolsHUD"}}};
        assets.Write("Config/SceneCollection.json", Json::ToText(scenes));
        // The visit's own layout, in place of the bare one.
        assets.Write("Scenes/Dialogs/ForestFriendModalDialog.xml",
                     builtAssets.Read("Scenes/Dialogs/ForestFriendModalDialog.xml").value());
        // A map without its views, where the visit's way home finds nothing to pan to.
        AddBareScene(OVERWORLD_SCENE_NAME, true);
        WriteSave(SaveWith(8));
    }

    // Past the first look at the date, which would otherwise hand the friend a boon.
    void Start() {
        Launch();
        RunSeconds(1.2);
    }
    ForestFriend& Befriend(VisitBoon boon = VisitBoon::None, int level = 1, int points = 0,
                           const std::vector<ForestFriendRequest>& errands = {}) {
        return *Services().forestFriendFactory.Create(ForestFriendSaveData{.FriendshipPoints = points,
                                                                           .FriendshipLevel = level,
                                                                           .EntityID = OTTER,
                                                                           .NextVisitBoon = boon,
                                                                           .ActiveRequests = errands});
    }
    void GoHome() {
        Services().sceneLoader.NavigateToSceneAsync(HOME);
        RunSeconds(0.5);
        ASSERT_TRUE(Services().sceneLoader.IsSceneLoaded(HOME));
    }
    void Leave() {
        Services().sceneLoader.NavigateToSceneAsync(GARDEN_SCENE_NAME);
        RunSeconds(0.5);
    }
    void GiveFromTheInventory(const std::string& itemID) {
        Services().sceneLoader.AddSceneAsync(INVENTORY_MENU_SCENE_NAME);
        RunFrames(3);
        Tap("Item " + itemID);
        RunFrames(2);
        Tap("GiftButton");
    }
    // Taps the friend's line away once it has been typed.
    void HearOut() {
        RunSeconds(4);
        Tap("ChatPanel");
    }
    int Holds() { return Services().modalDialogManager.StashedDialogsCount(); }
    bool IsHudShown() { return Services().sceneLoader.IsSceneLoaded("ToolsHUD"); }
    template <class T>
    T* Find() {
        return engine.Scenes().Find<T>();
    }
};

TEST_F(ForestFriendHome, LeavingDuringALineOrACheckMarkGivesBackTheHoldAndTheHiddenHud) {
    Start();
    Befriend(VisitBoon::Quip, 1, 0, {{"STONE"}});
    const auto leaveDuring = [this](const char* moment) {
        SCOPED_TRACE(moment);
        ASSERT_GT(Holds(), 0);
        Leave();
        EXPECT_EQ(Holds(), 0);
        EXPECT_TRUE(IsHudShown());
        EXPECT_FALSE(Find<InputBlocker>());
    };
    GoHome();
    ASSERT_TRUE(Find<ForestFriendChatPanel>()->IsShowing());
    EXPECT_FALSE(IsHudShown());
    leaveDuring("a line");

    GoHome();
    Services().inventory.AddAmount("ITEM_PEBBLE", 1);
    Friends().OnItemGiftedToFriend("ITEM_PEBBLE");
    RunSeconds(0.1);
    leaveDuring("a check mark");
}

TEST_F(ForestFriendHome, AGiftsHeartsFlyOnceAndTheFullHeartOfTheLastLevelStaysFull) {
    Start();
    ForestFriend& otter = Befriend(VisitBoon::None, 10, 200);
    Services().inventory.AddAmount("ITEM_PEAR", 1);
    GoHome();
    GiveFromTheInventory("ITEM_PEAR");
    RunSeconds(1.5);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(INVENTORY_MENU_SCENE_NAME));
    EXPECT_EQ(otter.FriendshipPoints(), 230);
    HearOut();
    RunSeconds(0.5);
    EXPECT_TRUE(Find<AnimationHeart>());
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Find<ForestFriendPanelButton>()->HeartScale(), 1.0f);
    EXPECT_EQ(Holds(), 0);
    EXPECT_FALSE(Find<InputBlocker>());

    // A later line closes without a second flight of hearts.
    Find<ForestFriendFunctionGeneric>()->SayHelloQuip();
    HearOut();
    RunSeconds(0.5);
    EXPECT_FALSE(Find<AnimationHeart>());
}

// From no points, a perfect pear and the errand it fulfils make 50 of the level's 40: the friend keeps 10 of
// the next level's, more of it than the nothing it had, and the heart still fills for the level reached.
TEST_F(ForestFriendHome, AGiftThatReachesALevelFillsTheHeartAndItsDialogWaitsForTheAnswerAndTheHearts) {
    Start();
    ForestFriend& otter = Befriend(VisitBoon::None, 1, 0, {{"FRUIT"}});
    Services().inventory.AddAmount("ITEM_PEAR", 1);
    GoHome();
    GiveFromTheInventory("ITEM_PEAR");
    RunSeconds(1.5);
    EXPECT_EQ(otter.FriendshipLevel(), 2);
    EXPECT_EQ(otter.FriendshipPoints(), 10);
    EXPECT_FALSE(ShownDialog());
    HearOut();
    RunSeconds(0.3);
    EXPECT_FALSE(ShownDialog());
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Find<ForestFriendPanelButton>()->HeartScale(), 1.0f);
    const auto dialog = ShownDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->TitleKey, "Friendship Increased: Pal 2");
}

// A pear is fruit and is a pear: it fulfils both errands, and only the first row's check mark plays before
// the list is rebuilt without either.
TEST_F(ForestFriendHome, AGiftThatFulfilsTwoErrandsTicksOnlyTheFirst) {
    Start();
    Befriend(VisitBoon::None, 1, 0, {{"ITEM_PEBBLE"}, {"FRUIT"}, {"ITEM_PEAR"}});
    Services().inventory.AddAmount("ITEM_PEAR", 1);
    GoHome();
    GiveFromTheInventory("ITEM_PEAR");
    RunSeconds(1.3);
    std::vector<std::string> ticked;
    for (ForestFriendRequestElement* row : NodeNamed("ErrandPanel").FindAll<ForestFriendRequestElement>()) {
        const Node* check = row->GetNode().FindNode("Check");
        if (check && check->IsShown()) ticked.push_back(row->RequestID());
    }
    EXPECT_THAT(ticked, testing::ElementsAre("FRUIT"));
    RunSeconds(1);
    std::vector<std::string> listed;
    for (ForestFriendRequestElement* row : NodeNamed("ErrandPanel").FindAll<ForestFriendRequestElement>())
        listed.push_back(row->RequestID());
    EXPECT_THAT(listed, testing::ElementsAre("ITEM_PEBBLE"));
}

TEST_F(ForestFriendHome, ClosingTheInventoryDuringAGiftGivesBackItsHoldAndBlocker) {
    Start();
    Befriend();
    Services().inventory.AddAmount("ITEM_PEAR", 1);
    GoHome();
    GiveFromTheInventory("ITEM_PEAR");
    RunFrames(2);
    // The gift's blocker lies over the menu while the pear rises.
    const InputBlocker* blocker = Find<InputBlocker>();
    ASSERT_TRUE(blocker);
    EXPECT_GT(blocker->GetNode().Get<Canvas>()->SortingOrder(),
              NodeNamed("InventoryMenu").FindAbove<Canvas>()->SortingOrder());

    Services().sceneLoader.RemoveSceneAsync(INVENTORY_MENU_SCENE_NAME);
    RunFrames(3);
    // The friend still answers, and when the hearts are home nothing is held.
    EXPECT_TRUE(Find<ForestFriendChatPanel>()->IsShowing());
    HearOut();
    RunSeconds(3);
    EXPECT_EQ(Holds(), 0);
    EXPECT_FALSE(Find<InputBlocker>());
}

// The visit's button waits behind the left edge, clear of a notch there too, and slides out while a visit
// waits. Its tap puts the seed palette away and brings the visit up, and the button slides back.
TEST_F(ForestFriendHome, TheVisitButtonShowsWhileAVisitWaits) {
    engine.SetScreen({.size = {1280, 720}, .unsafe = {.left = 40}});
    AddBareScene(ITEM_PALETTE_SCENE_NAME, false);
    Start();
    Befriend();
    Services().sceneLoader.AddSceneAsync("IncomingAlertsHUD");
    RunFrames(3);
    ASSERT_TRUE(Find<CollectForestFriendVisitRewards>());
    const Node& button = NodeNamed("FriendVisit");
    const float hidden = -220 - 50;
    EXPECT_FLOAT_EQ(button.AnchoredPosition().x, hidden);

    Skip(20h);
    RunSeconds(1.1);
    ASSERT_TRUE(Friends().PeekForestFriendVisitData());
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(button.AnchoredPosition().x, 0);

    Services().sceneLoader.AddSceneAsync(ITEM_PALETTE_SCENE_NAME);
    RunFrames(3);
    ASSERT_TRUE(Services().sceneLoader.IsSceneLoaded(ITEM_PALETTE_SCENE_NAME));
    Tap("FriendVisitButton");
    RunSeconds(0.3);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(ITEM_PALETTE_SCENE_NAME));
    EXPECT_TRUE(Find<ForestFriendModalDialogView>());
    EXPECT_FLOAT_EQ(button.AnchoredPosition().x, hidden);
}

TEST_F(ForestFriendHome, TheVisitsButtonsAnswerOnlyTheFirstPress) {
    Start();
    Befriend();
    Skip(20h);
    RunSeconds(1.5);
    ASSERT_TRUE(Friends().PeekForestFriendVisitData());
    Friends().ProcessForestFriendVisit();
    RunFrames(4);
    auto* view = Find<ForestFriendModalDialogView>();
    ASSERT_TRUE(view);
    view->HandleForestFriendVisitButtonClick();
    EXPECT_FALSE(ComponentOf<Button>("VisitContinueButton").IsInteractable());
    EXPECT_FALSE(ComponentOf<Button>("VisitFriendButton").IsInteractable());
    view->HandleButtonClicked();
    view->HandleForestFriendVisitButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Held("ITEM_HUSK"), 2);
    EXPECT_FALSE(Find<ForestFriendModalDialogView>());
}

TEST_F(ForestFriendHome, TheHeartAndTheProfileShowTheLevelsFillAndTheProfileClosesByItsBackground) {
    Start();
    Befriend(VisitBoon::None, 3, 10, {{"STONE"}, {"FRUIT", true}});
    GoHome();
    // The heart beside the button shows the same fill as the profile's, before any gift.
    EXPECT_FLOAT_EQ(Find<ForestFriendPanelButton>()->HeartScale(), 0.25f);
    Tap("FriendshipButton");
    RunFrames(4);
    std::vector<float> hearts;
    for (const ForestFriendHeart* heart : NodeNamed("Hearts").FindAll<ForestFriendHeart>())
        hearts.push_back(heart->Fill());
    EXPECT_THAT(hearts, testing::ElementsAre(1, 1, 1, 0.25f, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(NodeNamed("ProfilePanel").FindAll<ForestFriendRequestElement>().size(), 2u);

    // The storyline errand has no clear button; clearing the other leaves the home listing the rest once.
    Tap(NodeNamed("ProfilePanel").FindNode("ClearErrand")->WorldRect().Centre());
    RunFrames(3);
    EXPECT_EQ(NodeNamed("ErrandPanel").FindAll<ForestFriendRequestElement>().size(), 1u);
    Tap(glm::vec2(1900, 1060));
    RunFrames(3);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(FOREST_FRIEND_PROFILE_PANEL));
    EXPECT_FALSE(Find<ForestFriendPanelButton>()->IsSelected());
}

TEST_F(ForestFriendHome, TheInventoryOffersGiftsAtHomeAndEverythingElsewhere) {
    Start();
    Befriend();
    for (const char* itemID : {"ITEM_HUSK", "ITEM_PEAR", "ITEM_PEBBLE"})
        Services().inventory.AddAmount(itemID, 2);
    const auto openMenu = [this]() -> InventoryMenu& {
        Services().sceneLoader.AddSceneAsync(INVENTORY_MENU_SCENE_NAME);
        RunFrames(3);
        return *Find<InventoryMenu>();
    };

    InventoryMenu* menu = &openMenu();
    EXPECT_THAT(menu->ShownItems(), testing::ElementsAre("ITEM_HUSK", "ITEM_PEAR", "ITEM_PEBBLE"));
    EXPECT_FALSE(NodeNamed("GiftsTab").IsActive());
    EXPECT_EQ(NodeNamed("InventoryMenu").FindNode("MenuTitle")->Get<Text>()->GetText(), "All Items");
    // Away from a home a tap explains the item instead.
    Tap("Item ITEM_PEAR");
    RunFrames(3);
    ASSERT_NE(Find<GuideTooltip>(), nullptr);
    EXPECT_EQ(Find<GuideTooltip>()->ItemID(), "ITEM_PEAR");
    EXPECT_EQ(Find<GiftItemTooltip>(), nullptr);
    Services().sceneLoader.RemoveSceneAsync(GuideTooltip::SCENE_NAME);
    Services().sceneLoader.RemoveSceneAsync(INVENTORY_MENU_SCENE_NAME);
    RunFrames(2);

    GoHome();
    menu = &openMenu();
    EXPECT_THAT(menu->ShownItems(), testing::ElementsAre("ITEM_PEAR", "ITEM_PEBBLE"));
    EXPECT_EQ(NodeNamed("InventoryMenu").FindNode("MenuTitle")->Get<Text>()->GetText(), "Giftable Items");
    // A change moves the item to the end; one that is not a gift stays out of sight, one that runs out goes.
    Services().inventory.AddAmount("ITEM_PEAR", 1);
    Services().inventory.AddAmount("ITEM_HUSK", 1);
    Services().inventory.RemoveAmount("ITEM_PEBBLE", 2);
    RunFrames(2);
    EXPECT_THAT(menu->ShownItems(), testing::ElementsAre("ITEM_PEAR"));
    Tap("AllItemsTab");
    RunFrames(2);
    EXPECT_THAT(menu->ShownItems(), testing::ElementsAre("ITEM_PEAR", "ITEM_HUSK"));
    EXPECT_EQ(NodeNamed("InventoryMenu").FindNode("MenuTitle")->Get<Text>()->GetText(), "All Items");
}

TEST_F(ForestFriendHome, ALineCannotBeSkippedAndANewOneReplacesIt) {
    Start();
    Befriend();
    GoHome();
    ForestFriendChatPanel& chat = *Find<ForestFriendChatPanel>();
    int closings = 0;
    const Subscription counting = chat.OnChatPanelCloseStart.Subscribe([&closings] { ++closings; });
    chat.Show("Calm", "A line long enough to take a good while to type out, letter by letter.");
    RunSeconds(0.9);
    Tap("ChatPanel");
    EXPECT_EQ(closings, 0);
    chat.Show("Calm", "Another.");
    RunSeconds(1.5);
    EXPECT_EQ(Holds(), 1);
    EXPECT_FALSE(IsHudShown());
    Tap("ChatPanel");
    Tap("ChatPanel");
    RunSeconds(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(chat.IsShowing());
    EXPECT_EQ(Holds(), 0);
    EXPECT_TRUE(IsHudShown());
}

TEST(ForestFriendHearts, FanOutByTheGiftsPoints) {
    EXPECT_EQ(ForestFriendFunctionGeneric::HeartsForPoints(7), 1);
    EXPECT_EQ(ForestFriendFunctionGeneric::HeartsForPoints(25), 2);
    EXPECT_EQ(ForestFriendFunctionGeneric::HeartsForPoints(60), 6);
    EXPECT_THAT(ForestFriendFunctionGeneric::HeartAngles(1), testing::ElementsAre(90));
    EXPECT_THAT(ForestFriendFunctionGeneric::HeartAngles(2), testing::ElementsAre(72.5f, 107.5f));
    const std::vector<float> six = ForestFriendFunctionGeneric::HeartAngles(6);
    EXPECT_FLOAT_EQ(six.back() - six.front(), 110 - 110 / 6.0f);
}

}  // namespace
}  // namespace Quillmere
