#include "hive/bundles/view/HiveSceneAssistant.h"
#include "shell/camera/CameraController.h"
#include "support/WithHive.h"

namespace Quillmere {
namespace {

// The bottom floor with its table, the research desk and the two collectors. The honey collector stands far
// out to the left and lower than the hive's view, so that a pan to it shows.
constexpr const char* FLOOR = R"(
  <Node><HiveSceneAssistant cameraBounds="#Bounds" staticCrafterBee="#Crafter" researchStation="#Desk"
                            honeyCollector="#Honey" seedCollector="#Seeds"/>
        <HiveSceneInstaller mergeTableView="#Table"/></Node>
  <Node id="Bounds"><WorldBounds size="30 14"/></Node>
  <Node id="Table">
    <MergeTableView mergeTableDefinition="#Cells" mergeTableExpansions="#Sections" gridViewTile="Cell"/>
    <TileLayer id="Sections" shape="hexagon" cellSize="0.9 1.039" origin="0 -1">
      <tile key="b" name="UPGRADE_HIVE_001"/>
      b b b b
      b b b b
    </TileLayer>
    <TileLayer id="Cells" shape="hexagon" cellSize="0.9 1.039" origin="0 -1">
      <tile key="c" name="Cell" sprite="Hive/TableCell"/>
      c c c c
      c c c c
    </TileLayer>
  </Node>
  <Node name="HiveGenericParent"/>
  <Node id="Honey" x="-12" y="-1"/>
  <Node id="Seeds" x="6" y="1"/>
  <Node id="Desk" x="-4" y="-1"/>
  <Node id="Crafter"/>)";

class HiveFloorTest : public WithHive<> {
protected:
    HiveFloorTest() {
        assets.Write("Scenes/HiveScene.xml", fmt::format("<Scene name='HiveScene'>{}</Scene>", FLOOR));
        PlayerSaveData save = SaveWith(6);
        save.HiveManagerSaveData.HasBeenVisted = false;
        WriteSave(save);
        Launch();
        // The base table is open, and both collectors have been ready since the hive was built.
        Services().inventory.AddItems({{BASE_TABLE, 1}, {BeeManager::BEE_CRAFTER_01, 1}});
    }

    CameraController& Camera() { return *Services().gameCore.MainCameraController(); }
    glm::vec2 Seen() { return Camera().GetNode().Position(); }
    glm::vec2 HivePoint() { return Camera().HiveStartingCameraPosition(); }
    void Enter() {
        Services().sceneLoader.NavigateToSceneAsync(HIVE_SCENE_NAME);
        RunSeconds(3);
    }
};

// Research is looked at before the collectors, and honey before seed. A collector is shown beside the table,
// at the hive's own height.
TEST_F(HiveFloorTest, ItsEntryPanGoesToWhatNeedsThePlayerInOrder) {
    Services().inventory.AddAmount("RESEARCH_HIVEUPGRADE_001", 1);
    Enter();
    EXPECT_TRUE(Hive().HasBeenVisted());
    EXPECT_TRUE(NodeNamed("Crafter").IsActive());
    EXPECT_LT(glm::distance(Seen(), glm::vec2(-4, -1)), 0.01f);

    Services().milestoneManager.SetRecipeToSeen("RESEARCH_HIVEUPGRADE_001");
    Services().sceneLoader.NavigateToSceneAsync("GardenScene");
    RunFrames(5);
    Enter();
    const float reach = Camera().GetCameraSize().x - HiveSceneAssistant::COLLECTOR_MARGIN;
    EXPECT_NEAR(Seen().x, -12 + reach, 0.01f);
    EXPECT_NEAR(Seen().y, HivePoint().y, 0.01f);
}

TEST_F(HiveFloorTest, ACollectorThatIsOpenedPansHomeOnlyWhenNothingElseWaits) {
    Enter();
    Camera().SnapToPoint({0, 0});
    Hive().GiveHoneyBundle();
    RunSeconds(2);
    EXPECT_LT(glm::length(Seen()), 0.01f);  // the seeds wait

    Hive().GiveSeedsBundle();
    RunSeconds(2);
    EXPECT_LT(glm::distance(Seen(), HivePoint()), 0.01f);
}

TEST_F(HiveFloorTest, ATravelFromTheItemGuidePansToItsPlaceAndIsThenOver) {
    Enter();
    Camera().SnapToPoint({0, 0});
    Hive().TooltipSceneChange("MERGE");  // not travelled here: nothing happens
    RunSeconds(2);
    EXPECT_LT(glm::length(Seen()), 0.01f);

    Hive().SceneChangeViaTooltip = true;
    Hive().TooltipSceneChange("MERGE");
    RunSeconds(2);
    EXPECT_LT(glm::distance(Seen(), HivePoint()), 0.01f);
    EXPECT_FALSE(Hive().SceneChangeViaTooltip);
}

}  // namespace
}  // namespace Quillmere
