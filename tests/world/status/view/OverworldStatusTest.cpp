#include <functional>

#include "core/items/Inventory.h"
#include "engine/scene/SceneManager.h"
#include "shell/scenes/SceneLoader.h"
#include "support/WithFriends.h"
#include "support/WithWorld.h"
#include "world/expeditions/view/ExpeditionStartPanel.h"
#include "world/status/view/OWStatusPanel.h"
#include "world/status/view/OverworldStatusButtonHUDSceneAssistant.h"

namespace Quillmere {
namespace {

using Section = OWStatusPanel::OWStatusSectionType;
using testing::ElementsAre;
using testing::IsEmpty;

class OverworldStatusTest : public WithWorld<WithFriends<GameTest>> {
protected:
    // The mill can be entered. Eight more stories, each in a campaign of its own, make a list longer than the
    // menu.
    OverworldStatusTest() {
        ClearData("OverworldBuildingData");
        AddData("OverworldBuildingData", R"(
            {"ID": "BUILDING_MILL", "Name": "Mill", "CanEnterBuilding": true, "RebuildCost": ["ITEM_PLANK:2"],
             "RebuildReward": ["ITEM_HC:3", "ITEM_PLANK:1"], "StartingRecipeGroups": ["GROUP_FLOUR"]},
            {"ID": "BUILDING_HUT", "Name": "Hut", "RequiredDiscoverTokenID": "DISCOVERY_HUT"})");
        for (int i = 1; i <= 8; ++i) {
            AddData("ExpeditionData",
                    fmt::format(R"({{"ID": "STORY_ROW_{0}", "Name": "Row {0}", "BeePower": 50}})", i));
            AddData("CampaignData",
                    fmt::format(R"({{"ID": "C_ROW_{0}", "ExpeditionList": ["STORY_ROW_{0}"]}})", i));
        }
    }

    void SetUp() override {
        Launch();
        AdoptExplorers();
    }

    void Give(std::string_view itemID, int amount = 1) { Services().inventory.AddAmount(itemID, amount); }
    void Open(const char* scene) {
        Services().sceneLoader.AddSceneAsync(scene);
        RunFrames(3);
    }
    template <class Panel>
    Panel& Menu() {
        return *Handle<Panel>(engine.Scenes().Find<Panel>());
    }
    // The rows of a section by their node names, which name what they stand for.
    std::vector<std::string> Rows(OWStatusPanel& panel, Section section) {
        std::vector<std::string> names;
        for (Node* row : panel.ElementsOf(section)) {
            const Node* name = row->FindNode("RowName");
            names.push_back(name && name->Get<Text>() ? name->Get<Text>()->GetText() : row->Name());
        }
        return names;
    }

    ExpeditionStartPanel& OpenStartPanel(const std::string& expeditionID) {
        const auto expedition = Expeditions().AllExpeditions().at(expeditionID);
        SceneManager& scenes = engine.Scenes();
        Services().sceneLoader.AddSceneAsync("ExpeditionStartPanel", [&scenes, expedition](bool) {
            scenes.FindScene("ExpeditionStartPanel")->Root().Find<ExpeditionStartPanel>()->Setup(expedition);
        });
        RunFrames(3);
        return *Handle<ExpeditionStartPanel>(engine.Scenes().Find<ExpeditionStartPanel>());
    }
    std::string StartButtonText() { return NodeNamed("SendOutButton").Find<Text>()->GetText(); }
    // Who is in each slot, in order.
    std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        for (Node* slot : NodeNamed("Slots").Children()) {
            const auto held = slot->Children();
            slots.push_back(held.empty() ? "-" : held.front()->Name());
        }
        return slots;
    }
};

// An expedition that is neither out nor done stands either under what can go now or under the rest; one that
// is out stands under its own heading until its time is up, and then nowhere.
TEST_F(OverworldStatusTest, TheExpeditionsMenuSortsEachExpeditionByWhetherItIsOutAndWhetherItsCostIsHeld) {
    OpenMeadow();
    Open("OverworldStatusHUD");
    auto& menu = Menu<OWStatusExpeditionPanel>();
    // STORY_FOG costs nectar that is not held; the meadow's story and the grove cost nothing.
    EXPECT_THAT(Rows(menu, Section::ExpAvailable), ElementsAre("", "Grove"));
    EXPECT_THAT(Rows(menu, Section::Other), ElementsAre(""));
    EXPECT_TRUE(NodeNamed("OtherHint").IsActive());
    EXPECT_THAT(Rows(menu, Section::ExpInProgress), IsEmpty());

    Give("ITEM_NECTAR", 5);
    RunFrames(1);
    EXPECT_EQ(Rows(menu, Section::ExpAvailable).size(), 3u);
    EXPECT_THAT(Rows(menu, Section::Other), IsEmpty());
    EXPECT_FALSE(NodeNamed("OtherHint").IsActive());

    SendOut("STORY_MEADOW", Explorers(1));
    RunFrames(1);
    EXPECT_EQ(Rows(menu, Section::ExpInProgress).size(), 1u);
    EXPECT_EQ(Rows(menu, Section::ExpAvailable).size(), 2u);
    Skip(std::chrono::seconds(60));
    RunFrames(2);
    EXPECT_THAT(Rows(menu, Section::ExpInProgress), IsEmpty());  // refilled by the row's own timer
    EXPECT_EQ(Rows(menu, Section::ExpAvailable).size(), 2u);     // the result waits, and is listed nowhere
}

TEST_F(OverworldStatusTest, TheVillageMenuListsFoundBuildingsAndHidesAnEmptyFriendsSection) {
    Open("OverworldDizadirorStatusHUD");
    EXPECT_FALSE(NodeNamed("BuildingsSection").IsActive());  // nothing found yet

    Services().sceneLoader.RemoveSceneAsync("OverworldDizadirorStatusHUD");
    RunFrames(2);
    OpenMeadow();
    Open("OverworldDizadirorStatusHUD");
    auto& menu = Menu<OWStatusDizadirorPanel>();
    EXPECT_TRUE(NodeNamed("BuildingsSection").IsActive());
    EXPECT_THAT(Rows(menu, Section::Buildings), ElementsAre("Mill"));
    EXPECT_EQ(NodeNamed("Building BUILDING_MILL").FindNode("RowStatus")->Get<Text>()->GetText(), "Abandoned");
    EXPECT_FALSE(NodeNamed("FriendsSection").IsActive());

    // The heading folds the rows away, and opens them again.
    Node& row = NodeNamed("Building BUILDING_MILL");
    const auto heading = NodeNamed("BuildingsSection").Find<OWStatusElementTitle>();
    ASSERT_NE(heading, nullptr);
    heading->HandleButtonClicked();
    EXPECT_FALSE(row.IsActive());
    heading->HandleButtonClicked();
    EXPECT_TRUE(row.IsActive());
}

class OverworldFriendRows : public WithFriends<WithWorld<GameTest>> {
protected:
    std::string Status(const std::string& friendID) {
        return NodeNamed("Friend " + friendID).FindNode("RowStatus")->Get<Text>()->GetText();
    }
};

// A friend not yet met, or one with a boon or a fitting gift waiting, has something new; the row's badge
// stays out of sight, its level kept for the menu's arrows.
TEST_F(OverworldFriendRows, SayNewGiftWhileSomethingWaitsForTheFriend) {
    Launch();
    MakeFriend(OTTER, 0);
    MakeFriend(WREN, 1);
    MakeFriend(TOAD, 1, {{"FRUIT"}});
    MakeFriend(HARE, 1);  // its discovery token is not held
    Services().sceneLoader.AddSceneAsync("OverworldDizadirorStatusHUD");
    RunFrames(3);
    auto& menu = *Handle<OWStatusDizadirorPanel>(engine.Scenes().Find<OWStatusDizadirorPanel>());
    EXPECT_EQ(menu.ElementsOf(Section::Friends).size(), 3u);
    EXPECT_EQ(Status(OTTER), "New Gift");
    EXPECT_EQ(Status(WREN), "Available");
    EXPECT_EQ(Status(TOAD), "Available");
    const auto* badge = NodeNamed("Friend " + std::string(OTTER)).Find<AttentionBadgeUI>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->CurrentAttentionLevel(), AttentionLevel::High);
    EXPECT_FALSE(badge->GetNode().Find<Image>()->GetNode().IsActive());

    // A pear is fruit for the toad's errand.
    Services().inventory.AddAmount("ITEM_PEAR", 1);
    RunFrames(1);
    EXPECT_EQ(Status(TOAD), "New Gift");
    EXPECT_EQ(Status(WREN), "Available");
}

// A rebuilt building that can be entered says what waits inside, and keeps its badge to itself; one that
// cannot says it is rebuilt. Those that can be entered come first.
TEST_F(OverworldStatusTest, EachBuildingRowSaysWhatItOffers) {
    OpenMeadow();
    Give("UPGRADE_CLEARFOG_CLIFFS");
    Give("DISCOVERY_HUT");
    Overworld().CheckUpgradeInventory();
    Give("ITEM_PLANK", 2);
    Overworld().RebuildBuilding("BUILDING_HUT");
    Overworld().RebuildBuilding("BUILDING_MILL");
    while (ShownDialog()) AnswerDialog();
    Open("OverworldDizadirorStatusHUD");
    auto& menu = Menu<OWStatusDizadirorPanel>();
    EXPECT_THAT(Rows(menu, Section::Buildings), ElementsAre("Mill", "Hut"));
    const auto status = [&](const char* buildingID) {
        return NodeNamed(fmt::format("Building {}", buildingID))
            .FindNode("RowStatus")
            ->Get<Text>()
            ->GetText();
    };
    EXPECT_EQ(status("BUILDING_HUT"), "Rebuilt");

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* says;
    };
    for (const Step& step : std::vector<Step>{
             {"nothing known to make", [] {}, "Open"},
             {"a recipe learnt", [&] { Give("RECIPE_SHELF"); }, "New Recipe"},
             {"seen and made once, with nothing left to make it from",
              [&] {
                  Services().milestoneManager.SetRecipeToSeen("RECIPE_SHELF");
                  Services().recipeManager.CraftRecipe("RECIPE_SHELF");
              },
              "Open"},
             {"its cost held again", [&] { Give("ITEM_PLANK"); }, "New Item Available"},
         }) {
        SCOPED_TRACE(step.name);
        step.act();
        RunFrames(1);
        EXPECT_EQ(status("BUILDING_MILL"), step.says);
        EXPECT_FALSE(NodeNamed("Building BUILDING_MILL").FindNode("BadgeImage")->IsActive());
    }
}

TEST_F(OverworldStatusTest, EachMenuButtonClosesItsOwnMenuAndTheOtherTakesItsPlace) {
    Open("OverworldStatusButtonHUD");
    auto& loader = Services().sceneLoader;
    const auto open = [&] {
        std::vector<std::string> menus;
        for (const char* menu : {"OverworldStatusHUD", "OverworldDizadirorStatusHUD"}) {
            if (loader.IsSceneLoaded(menu)) menus.emplace_back(menu);
        }
        return menus;
    };
    EXPECT_FALSE(NodeNamed("ExpeditionsClose").IsActive());
    Tap("ExpeditionsMenuButton");
    RunFrames(3);
    EXPECT_THAT(open(), ElementsAre("OverworldStatusHUD"));
    EXPECT_TRUE(NodeNamed("ExpeditionsClose").IsActive());
    Tap("ExpeditionsMenuButton");
    RunFrames(3);
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_FALSE(NodeNamed("ExpeditionsClose").IsActive());

    Tap("ExpeditionsMenuButton");
    RunFrames(3);
    Tap("VillageMenuButton");
    RunFrames(3);
    EXPECT_THAT(open(), ElementsAre("OverworldDizadirorStatusHUD"));
    EXPECT_FALSE(NodeNamed("ExpeditionsClose").IsActive());
    EXPECT_TRUE(NodeNamed("VillageClose").IsActive());

    // Closed some other way: the next press opens it again.
    loader.RemoveSceneAsync("OverworldDizadirorStatusHUD");
    RunFrames(2);
    Tap("VillageMenuButton");
    RunFrames(3);
    EXPECT_THAT(open(), ElementsAre("OverworldDizadirorStatusHUD"));
}

// A row that calls for attention, scrolled out of the list, shows an arrow on its side of the list, for as
// long as it is out of sight; the arrows follow the list as it scrolls.
TEST_F(OverworldStatusTest, TheMenuPointsAboveAndBelowToRowsThatCallForAttentionOutOfSight) {
    Open("OverworldStatusHUD");
    RunSeconds(0.2);
    auto& shortMenu = Menu<OWStatusExpeditionPanel>();
    EXPECT_FALSE(shortMenu.IsArrowAboveShown());  // the fog story alone, in sight
    EXPECT_FALSE(shortMenu.IsArrowBelowShown());
    Services().sceneLoader.RemoveSceneAsync("OverworldStatusHUD");
    RunFrames(2);

    for (int i = 1; i <= 8; ++i) Expeditions().AddCampaign(fmt::format("C_ROW_{}", i));
    Open("OverworldStatusHUD");
    RunSeconds(0.2);
    auto& menu = Menu<OWStatusExpeditionPanel>();
    ASSERT_EQ(Rows(menu, Section::ExpAvailable).size(), 8u);
    ScrollView& list = *NodeNamed("MenuList").Get<ScrollView>();
    struct Case {
        float position;
        bool above, below;
    };
    for (const Case& c : std::vector<Case>{{0, false, true}, {0.5f, true, true}, {1, true, false}}) {
        SCOPED_TRACE(fmt::format("scrolled to {}", c.position));
        list.SetPosition(c.position);
        RunFrames(1);
        EXPECT_EQ(menu.IsArrowAboveShown(), c.above);
        EXPECT_EQ(menu.IsArrowBelowShown(), c.below);
    }
}

// The start button says what is missing, and the slots stay packed as explorers are taken off.
TEST_F(OverworldStatusTest, TheStartPanelPacksItsSlotsAndSaysWhatIsMissing) {
    ExpeditionStartPanel& panel = OpenStartPanel("STORY_FOG");
    EXPECT_EQ(StartButtonText(), "Missing Items");
    Give("ITEM_NECTAR", 5);
    panel.UpdateStartButton();
    EXPECT_EQ(StartButtonText(), "No Bees Assigned");

    for (const char* bee : {"BEE_EXPLORER_01", "BEE_EXPLORER_02", "BEE_EXPLORER_03"})
        Tap(fmt::format("Explorer {}", bee));
    EXPECT_THAT(panel.ExpeditionBees(), ElementsAre("BEE_EXPLORER_01", "BEE_EXPLORER_02", "BEE_EXPLORER_03"));
    EXPECT_EQ(StartButtonText(), "Send Out");
    Tap("Assigned BEE_EXPLORER_02");
    RunFrames(2);
    EXPECT_THAT(Slots(), ElementsAre("Assigned BEE_EXPLORER_01", "Assigned BEE_EXPLORER_03", "-", "-", "-"));
    EXPECT_EQ(panel.CurrentArrowIndex(), 2);
    EXPECT_THAT(panel.ExpeditionBees(), ElementsAre("BEE_EXPLORER_01", "BEE_EXPLORER_03"));

    // Five slots, and no sixth explorer.
    for (const char* bee : {"BEE_EXPLORER_02", "BEE_EXPLORER_04", "BEE_EXPLORER_05", "BEE_EXPLORER_06"})
        Tap(fmt::format("Explorer {}", bee));
    EXPECT_EQ(panel.ExpeditionBees().size(), 5u);
    EXPECT_EQ(NodeNamed("Explorer BEE_EXPLORER_06").Get<BeeExpeditionPortraitDisplay>()->IsAssigned(), false);
    for (const char* bee : {"BEE_EXPLORER_02", "BEE_EXPLORER_04", "BEE_EXPLORER_05"})
        Tap(fmt::format("Explorer {}", bee));
    EXPECT_THAT(panel.ExpeditionBees(), ElementsAre("BEE_EXPLORER_01", "BEE_EXPLORER_03"));

    Tap("SendOutButton");
    RunFrames(2);
    EXPECT_TRUE(Expeditions().AllExpeditions().at("STORY_FOG")->IsInProgress());
    EXPECT_THAT(Expeditions().AllExpeditions().at("STORY_FOG")->AssignedBees(),
                ElementsAre("BEE_EXPLORER_01", "BEE_EXPLORER_03"));
    EXPECT_EQ(Held("ITEM_NECTAR"), 0);
}

TEST_F(OverworldStatusTest, TheStartPanelSaysSoWhenEveryExplorerIsAway) {
    OpenMeadow();
    Give("ITEM_NECTAR", 5);
    SendOut("STORY_MEADOW", Explorers(5));
    ExpeditionStartPanel& panel = OpenStartPanel("STORY_FOG");
    EXPECT_EQ(StartButtonText(), "No Bees Assigned");  // the sixth is free
    // She leaves while the panel is open, and is greyed out there.
    SendOut("SITE_GROVE", Explorers(1, 6));
    RunFrames(1);
    EXPECT_EQ(StartButtonText(), "No Available Bees");
    Tap("Explorer BEE_EXPLORER_06");
    EXPECT_THAT(panel.ExpeditionBees(), IsEmpty());
}

}  // namespace
}  // namespace Quillmere
