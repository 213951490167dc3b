#include "engine/base/Json.h"
#include "hud/tools/view/ToolsHUDUISceneAssistant.h"
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

// The tools HUD over the garden, with a bare hive to go to that wants the HUD too.
struct ToolsHUD : GardenTest {
    ToolsHUD() {
        AddBareScene(HIVE_SCENE_NAME, true);
        auto scenes = Json::FromText<SceneCollection>(assets.Read("Config/SceneCollection.json").value(), "");
        for (SceneInfo& scene : scenes.GameWorldScenes) {
            if (scene.SceneName == HIVE_SCENE_NAME) scene.RequiredHudElements = {"ToolsHUD"};
        }
        assets.Write("Config/SceneCollection.json", Json::ToText(scenes));
        constexpr std::string_view assistant = R"(
            <Node name="Assistant"><PlaceholderGameSceneAssistant cameraBounds="#Bounds"/></Node>
            <Node id="Bounds"><WorldBounds size="20 11"/></Node>)";
        WriteScene(HIVE_SCENE_NAME, assistant);
        WriteGardenScene("a a a a a", "0 0");
    }
    bool Shown(std::string_view node) { return NodeNamed(node).IsShown(); }
    AttentionLevel SeedBadge() {
        return NodeNamed("SeedTools").Find<AttentionBadgeUI>()->CurrentAttentionLevel();
    }
};

TEST_F(ToolsHUD, TheSeedButtonComesAtLevelThreeAndCountsTheSeedsWhileTheGardenIsSmall) {
    WriteSave(SaveWith(2));
    Launch();
    EXPECT_FALSE(Shown("SeedTools"));
    Services().inventory.AddAmount("ITEM_XP", 10);
    if (ShownDialog()) AnswerDialog();
    ASSERT_TRUE(Shown("SeedTools"));
    // The tutorial's arrow points at the button through its view context.
    const auto anchor = Services().viewContextManager.TryGetContext("PlaceFlowerUIButton");
    ASSERT_TRUE(anchor);
    EXPECT_TRUE(NodeNamed("SeedButton").WorldRect().Contains(anchor->Position));
    EXPECT_FALSE(Shown("SeedCountPlate"));
    EXPECT_EQ(SeedBadge(), AttentionLevel::None);

    for (int i = 0; i < 4; ++i) Sow("FLOWER_DAISY", {i, 0});
    Services().inventory.AddAmount("FLOWER_DAISY", 3);
    Services().inventory.AddAmount("BUSH_BERRY", 4);
    EXPECT_EQ(SeedBadge(), AttentionLevel::High);
    EXPECT_EQ(ComponentOf<Text>("SeedCount").GetText(), "7");
    Sow("FLOWER_DAISY", {4, 0});
    EXPECT_EQ(SeedBadge(), AttentionLevel::None);

    ASSERT_TRUE(Shown("InventoryButton"));
    Tap("InventoryButton");
    RunFrames(2);
    EXPECT_TRUE(Services().sceneLoader.IsSceneLoaded("InventoryMenu"));
}

TEST_F(ToolsHUD, LeavingTheGardenTakesTheSeedButtonAndItsCloseMarkAlong) {
    WriteSave(SaveWith(3));
    Launch();
    Tap("SeedButton");
    RunFrames(2);
    ASSERT_TRUE(Services().sceneLoader.IsSceneLoaded("ItemPalette"));
    EXPECT_TRUE(Shown("SeedClose"));

    Services().sceneLoader.RemoveSceneAsync("ItemPalette");
    Services().sceneLoader.NavigateToSceneAsync(HIVE_SCENE_NAME);
    RunFrames(3);
    ASSERT_TRUE(Services().sceneLoader.IsSceneLoaded("ToolsHUD"));
    EXPECT_FALSE(Shown("SeedTools"));
    EXPECT_FALSE(NodeNamed("SeedClose").IsActive());

    // Back in the garden the button opens the palette at the first press.
    Services().sceneLoader.NavigateToSceneAsync(GARDEN_SCENE_NAME);
    RunFrames(3);
    ASSERT_TRUE(Shown("SeedTools"));
    Tap("SeedButton");
    RunFrames(2);
    EXPECT_TRUE(Services().sceneLoader.IsSceneLoaded("ItemPalette"));
}

// The palette takes the inventory button's place and the call for seeds while it is open; a second press on
// the seed button closes it and gives both back.
TEST_F(ToolsHUD, TheOpenPaletteStandsInForTheInventoryButtonAndTheCallForSeeds) {
    WriteSave(SaveWith(3));
    Launch();
    Services().inventory.AddAmount("FLOWER_DAISY", 2);
    ASSERT_EQ(SeedBadge(), AttentionLevel::High);
    ASSERT_TRUE(Shown("InventoryButton"));

    Tap("SeedButton");
    RunFrames(2);
    ASSERT_TRUE(Services().sceneLoader.IsSceneLoaded("ItemPalette"));
    EXPECT_FALSE(Shown("InventoryButton"));
    EXPECT_EQ(SeedBadge(), AttentionLevel::None);

    Tap("SeedButton");
    RunFrames(2);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded("ItemPalette"));
    EXPECT_TRUE(Shown("InventoryButton"));
    EXPECT_FALSE(NodeNamed("SeedClose").IsActive());
    EXPECT_EQ(SeedBadge(), AttentionLevel::High);
}

}  // namespace
}  // namespace Quillmere
