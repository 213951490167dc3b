/*
 * Tests the crafting screens in a running test world: the recipe panel, the top floor's stations,
 * the purchase menu and the mill's room. The fixture writes its own data, two scenes and a save,
 * then launches the game on them. A test hands items to the inventory, opens a screen through the
 * scene loader or a tap, runs a few frames, and reads the result from nodes, inventory, analytics
 * or log. The frames matter, because scenes load asynchronously and an open panel needs time to
 * follow what is held.
 */
#include "hive/crafting/view/BuildingUpgrade.h"
#include "hive/crafting/view/HiveCraftingPanel.h"
#include "hive/crafting/view/HiveWorkshop.h"
#include "hive/crafting/view/PurchaseMenu.h"
#include "hive/crafting/view/WorkshopFunctionGeneric.h"
#include "hive/crafting/view/WorkshopRecipeBook.h"
#include "support/WithHive.h"
#include "support/WithWorld.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

// The recipe group that the kitchen, the station of BEE_CRAFTER_02, opens when tapped.
constexpr const char* BAKERY = "RECIPEGROUP_HIVESTATION01";

// The mill's room: its counter and the one upgrade it offers.
constexpr const char* MILL_ROOM = R"(
  <Node><WorshopSceneAssistant/></Node>
  <Canvas order="4">
    <Column>
      <WorkshopFunctionGeneric buildingID="BUILDING_MILL" recipeBookBadge="#BookBadge"/>
      <Button name="Book" onClick="OpenRecipesButtonTapped"><Use id="BookBadge" template="AttentionBadge"/></Button>
      <Button name="Seeds" onClick="OpenBuySeedsMenuTapped"/>
      <Column>
        <BuildingUpgrade buildingID="BUILDING_MILL" recipeGroupID="GROUP_BREAD" upgradeButton="#Oven"
                         titleText="#OvenTitle" quantityText="#OvenQuantity" portraitContainer="#OvenCost"
                         attentionBadge="#OvenBadge"/>
        <Button id="Oven" name="Oven" onClick="UpgradeButtonTapped">
          <Node id="OvenCost" size="80"/><Text id="OvenTitle"/><Text id="OvenQuantity"/>
          <Use id="OvenBadge" name="OvenBadge" template="AttentionBadge"/>
        </Button>
      </Column>
    </Column>
  </Canvas>)";

// The top floor, with its two stations and the figures of the kitchen's bee and the first explorer.
constexpr const char* TOP_FLOOR = R"(
  <Node><HiveWorkshopSceneAssistant cameraBounds="#Bounds" carpentryBadge="#SawBadge" bakingBadge="#OvenBadge"/></Node>
  <Node id="Bounds"><WorldBounds size="20 12"/></Node>
  <Node name="Kitchen" x="-3"><HiveTopFloorStation crafterBeeID="BEE_CRAFTER_02"/><BoxCollider size="2 2"/>
    <SortingGroup scale="0.01"><Node size="120"><Use id="OvenBadge" name="OvenBadge" template="AttentionBadge"/></Node></SortingGroup>
  </Node>
  <Node name="Carpentry" x="3"><HiveTopFloorStation crafterBeeID="BEE_CRAFTER_03"/><BoxCollider size="2 2"/>
    <SortingGroup scale="0.01"><Node size="120"><Use id="SawBadge" name="SawBadge" template="AttentionBadge"/></Node></SortingGroup>
  </Node>
  <Node name="Baker" y="-3"><HiveWorkshopBeeView beeID="BEE_CRAFTER_02"/></Node>
  <Node name="Explorer" x="2" y="-3"><HiveWorkshopBeeView beeID="BEE_EXPLORER_01"/></Node>)";

// The names and ids in the scene texts above belong to the tests: NodeNamed, TextOf and Tap look
// nodes up by these strings, so renaming one there breaks the tests that ask for it.
class CraftingPanelsTest : public WithWorld<WithHive<>> {
protected:
    CraftingPanelsTest() {
        AddData("UpgradeTokenData", R"({"ID": "UPGRADE_OVEN", "Name": "Oven"})");
        // Three bushes for sale, of which the heather is never discovered.
        for (const char* id : {"FLOWER_BRAMBLE", "FLOWER_HEATHER", "FLOWER_THYME"}) {
            // fmt reads a single brace as a placeholder, so the JSON's own braces are doubled and
            // the lone {} takes the ID.
            AddData("FlowerData", fmt::format(R"({{"ID": "{}", "Rarity": "COMMON", "Group": "BUSH",
                "NurtureSteps": 1, "NurtureCooldown": 10, "NectarPerHarvest": 2, "NumHarvests": 1,
                "PetalsDropped": 1, "PurchaseCost": ["ITEM_NECTAR:3"]}})",
                                              id));
        }
        AddBareScene("MillScene", false);
        assets.Write("Scenes/HiveWorkshop.xml",
                     fmt::format("<Scene name='HiveWorkshop'>{}</Scene>", TOP_FLOOR));
        assets.Write("Scenes/MillScene.xml", fmt::format("<Scene name='MillScene'>{}</Scene>", MILL_ROOM));
        WriteSave(SaveWith(6));
        Launch();
    }

    // Adds to what is already held, so calls within a test build on one another.
    void Hold(const ItemCollection& items) { Services().inventory.AddItems(items); }
    template <class T>
    T& Shown() {
        // Find gives null when no such component is shown; throwing with the type's name makes
        // that a readable failure. The reference lasts no longer than the component, so fetch it
        // again after frames that may rebuild a panel.
        T* found = engine.Scenes().Find<T>();
        if (!found) throw InvalidOperationError("Nothing shows a {}.", NameOf(typeid(T)));
        return *found;
    }
    // Goes from the open panel to its scene's root and gathers the cells below. The panel must
    // have loaded, so run frames after Open first, and call this again once the cells may have
    // been rebuilt.
    std::vector<CraftingRecipeCell*> RecipeCells() {
        return engine.Scenes()
            .Find<HiveCraftingPanel>()
            ->GetNode()
            .GetScene()
            .Root()
            .FindAll<CraftingRecipeCell>();
    }
    std::string TextOf(std::string_view nodeName) { return NodeNamed(nodeName).Get<Text>()->GetText(); }
};

TEST_F(CraftingPanelsTest, TheKitchensRecipesAreMadeFromThePanelWhichFollowsWhatIsHeld) {
    // The bun recipe is not among the items given, yet it is listed below: it is known without
    // being held, whereas the feast is listed because it is held.
    Hold({{"ITEM_JAR", 1}, {"RECIPE_FEAST", 1}, {BeeManager::BEE_CRAFTER_02, 1}});
    HiveCraftingPanel::Open(Services().sceneLoader, engine, BAKERY);
    RunFrames(5);

    std::vector<CraftingRecipeCell*> cells = RecipeCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->RecipeID(), "RECIPE_FEAST");
    EXPECT_EQ(cells[1]->RecipeID(), "RECIPE_BUN");
    EXPECT_TRUE(cells[1]->CanCraft());
    EXPECT_EQ(cells[1]->BadgeLevel(), AttentionLevel::High);

    // One bun costs one jar, so this uses up the jar, and the badge falls from High to None along
    // with the chance to craft.
    cells[1]->HandleCraftButton();
    EXPECT_EQ(Held("ITEM_BUN"), 1);
    EXPECT_THAT(ChoreProgress(BeeManager::BEE_CRAFTER_02), ElementsAre(1, 1));
    RunFrames(2);
    cells = RecipeCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[1]->CanCraft());
    EXPECT_EQ(cells[1]->BadgeLevel(), AttentionLevel::None);
    EXPECT_THAT(TextOf("RecipeTitle"), testing::EndsWith(" (1)"));  // the bun has no name here

    // Only a closing by the player marks the recipes seen.
    EXPECT_FALSE(Services().milestoneManager.IsRecipeSeen("RECIPE_BUN"));
    Shown<HiveCraftingPanel>().ClosePanel();
    RunFrames(3);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(HiveCraftingPanel::SCENE_NAME));
    EXPECT_TRUE(Services().milestoneManager.IsRecipeSeen("RECIPE_BUN"));
    // Closing marks the feast too, though it was not crafted: being listed is enough.
    EXPECT_TRUE(Services().milestoneManager.IsRecipeSeen("RECIPE_FEAST"));
}

TEST_F(CraftingPanelsTest, ACurrencyAloneDoesNotRebuildTheRecipes) {
    HiveCraftingPanel::Open(Services().sceneLoader, engine, RecipeManager::RECIPEGROUP_RESEARCH_ID);
    Hold({{"RESEARCH_HIVEUPGRADE_001", 1}});
    RunFrames(5);
    ASSERT_EQ(RecipeCells().size(), 1u);
    EXPECT_FALSE(RecipeCells()[0]->CanCraft());
    // Ten nectar is enough for this research, as RecipeManagerTest crafts it with that and no jar.
    // The cell still answers false because a change in currency alone does not rebuild the list.
    Hold({{"ITEM_NECTAR", 10}});
    RunFrames(2);
    EXPECT_FALSE(RecipeCells()[0]->CanCraft());
    // The jar is no part of the price. It is not a currency, so it sets off the rebuild, and the
    // cell then takes account of the nectar that was there before.
    Hold({{"ITEM_JAR", 1}});
    RunFrames(2);
    EXPECT_TRUE(RecipeCells()[0]->CanCraft());
}

TEST_F(CraftingPanelsTest, TheTopFloorsKitchenOpensOnceItsBeeHasComeAndAnExplorerAwayIsNotThere) {
    AdoptExplorers();
    Services().sceneLoader.NavigateToSceneAsync("HiveWorkshop");
    RunFrames(5);
    // Without the crafter bee held, her figure is hidden, her badge is quiet and a tap on her
    // station opens nothing.
    EXPECT_FALSE(NodeNamed("Baker").IsActive());
    EXPECT_TRUE(NodeNamed("Explorer").IsActive());
    EXPECT_EQ(NodeNamed("OvenBadge").Get<AttentionBadgeUI>()->CurrentAttentionLevel(), AttentionLevel::None);

    NodeNamed("Kitchen").Get<HiveTopFloorStation>()->HandleTap();
    RunFrames(3);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(HiveCraftingPanel::SCENE_NAME));

    Hold({{BeeManager::BEE_CRAFTER_02, 1}});
    while (ShownDialog()) AnswerDialog();
    EXPECT_TRUE(NodeNamed("Baker").IsActive());
    // High without a single jar held: a recipe the player has not yet seen calls for attention
    // even if it cannot be made.
    EXPECT_EQ(NodeNamed("OvenBadge").Get<AttentionBadgeUI>()->CurrentAttentionLevel(), AttentionLevel::High);
    // BEE_CRAFTER_03 was not given, so the carpentry stays shut though the kitchen now opens.
    NodeNamed("Carpentry").Get<HiveTopFloorStation>()->HandleTap();
    RunFrames(3);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(HiveCraftingPanel::SCENE_NAME));
    NodeNamed("Kitchen").Get<HiveTopFloorStation>()->HandleTap();
    RunFrames(3);
    EXPECT_EQ(Shown<HiveCraftingPanel>().RecipeGroupID(), BAKERY);
    Shown<HiveCraftingPanel>().ClosePanel();
    RunFrames(3);

    // An explorer away on an expedition is not on the floor when the player comes up, and is back a frame
    // after her expedition ends.
    Expeditions().AddCampaign("C002");
    const auto expedition = SendOut("STORY_HILL", Explorers(1));
    Services().sceneLoader.NavigateToSceneAsync("MillScene");
    RunFrames(5);
    Services().sceneLoader.NavigateToSceneAsync("HiveWorkshop");
    RunFrames(5);
    EXPECT_FALSE(NodeNamed("Explorer").IsActive());
    Skip(std::chrono::seconds(expedition->Duration()));
    RunFrames(2);
    EXPECT_TRUE(NodeNamed("Explorer").IsActive());
}

TEST_F(CraftingPanelsTest, TwoTapsOnBuyInOneFramePayOnce) {
    Hold({{"ITEM_JAR", 1}});
    Services().sceneLoader.AddSceneAsync(PurchaseMenu::SCENE_NAME);
    RunFrames(3);
    // With nothing to buy, the menu says what brings something, and only then.
    EXPECT_TRUE(NodeNamed("EmptyHint").IsActive());
    Shown<PurchaseMenu>().SetPuchaseMenuItemList({{"ITEM_BUN", {{"ITEM_JAR", 1}}}});
    RunFrames(2);
    EXPECT_FALSE(NodeNamed("EmptyHint").IsActive());
    // Empties the record of events, so that the check further down sees the purchase alone.
    TakeAnalytics();

    PurchaseMenuCell& cell = Shown<PurchaseMenuCell>();
    EXPECT_TRUE(cell.CanBuy());
    // No frame runs between the two calls, so the cell has had no chance to redraw itself as
    // unaffordable; the handler itself has to refuse the second. One jar pays for one bun, and one
    // event is sent.
    EXPECT_TRUE(cell.HandlePurchaseButton());
    EXPECT_FALSE(cell.HandlePurchaseButton());
    EXPECT_EQ(Held("ITEM_BUN"), 1);
    EXPECT_EQ(Held("ITEM_JAR"), 0);
    EXPECT_THAT(TakeAnalytics(), ElementsAre("ItemPurchased(ItemID=ITEM_BUN)"));
    RunFrames(2);
    EXPECT_FALSE(Shown<PurchaseMenuCell>().CanBuy());
    EXPECT_THAT(TextOf("OfferTitle"), testing::EndsWith(" (1)"));

    // A change of screen takes the menu with it.
    Services().sceneLoader.NavigateToSceneAsync("MillScene");
    RunFrames(5);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(PurchaseMenu::SCENE_NAME));
}

TEST_F(CraftingPanelsTest, AWorkshopSellsDiscoveredSeedsAndBuildsItsUpgradeForTheRecipeBook) {
    Hold({{"FLOWER_THYME", 1}, {"FLOWER_BRAMBLE", 1}, {"ITEM_NECTAR", 4}});
    Services().sceneLoader.NavigateToSceneAsync("MillScene");
    RunFrames(5);
    EXPECT_TRUE(Services().hudManager.InsideBuilding());
    // Held over needed: four nectar against a price of four.
    EXPECT_EQ(TextOf("OvenQuantity"), "4/4");
    EXPECT_EQ(TextOf("OvenTitle"), "Oven");

    Tap("Seeds");
    RunFrames(3);
    std::vector<std::string> offered;
    for (const PuchaseMenuItem& offer : Shown<PurchaseMenu>().PuchaseMenuItemList())
        offered.push_back(offer.ResultID);
    // ElementsAre fixes the order as well: the bramble comes first although thyme was named first
    // above. The heather is missing because it was not given.
    EXPECT_THAT(offered, ElementsAre("FLOWER_BRAMBLE", "FLOWER_THYME"));
    Shown<PurchaseMenu>().Close();
    RunFrames(3);

    Tap("Oven");
    RunFrames(1);
    EXPECT_EQ(Held("UPGRADE_OVEN"), 1);
    EXPECT_EQ(Held("ITEM_NECTAR"), 0);
    EXPECT_FALSE(NodeNamed("Oven").IsActive());

    Tap("Book");
    RunFrames(4);
    // GROUP_BREAD is the recipeGroupID that the mill's room ties to the oven, so the upgrade just
    // built has its group in the book.
    EXPECT_THAT(Shown<WorkshopRecipeBook>().ShownRecipeGroups(), ElementsAre("GROUP_FLOUR", "GROUP_BREAD"));
}

TEST_F(CraftingPanelsTest, AnUpgradeThatCannotBeAffordedSaysWhatIsShort) {
    Hold({{"ITEM_NECTAR", 3}});
    Services().sceneLoader.NavigateToSceneAsync("MillScene");
    RunFrames(5);
    EXPECT_EQ(TextOf("OvenQuantity"), "3/4");
    EXPECT_EQ(NodeNamed("OvenQuantity").Get<Text>()->GetColor(), BuildingUpgrade::SHORT_COLOUR);
    EXPECT_FALSE(NodeNamed("Oven").Get<Button>()->IsInteractable());
    // The button is disabled, so the method is called directly: it must check the price on its
    // own, grant nothing and log an error.
    Shown<BuildingUpgrade>().UpgradeButtonTapped();
    EXPECT_EQ(Held("UPGRADE_OVEN"), 0);
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre(testing::HasSubstr("required items")));
}

}  // namespace
}  // namespace Quillmere
