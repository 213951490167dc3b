#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "garden/bees/view/BeeViewManager.h"
#include "shell/camera/CameraController.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneCollection.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"
#include "support/Throws.h"
#include "support/WithFriends.h"
#include "support/WithWorld.h"
#include "world/expeditions/view/ExpeditionCompletePanel.h"
#include "world/expeditions/view/ExpeditionPanelViewBase.h"
#include "world/expeditions/view/ExpeditionViewMarker.h"
#include "world/friends/ForestFriendManager.h"
#include "world/indicators/OffScreenIndicatorPanel.h"
#include "world/overworld/OverworldHandOff.h"
#include "world/overworld/view/BuildingStatusPanel.h"
#include "world/overworld/view/FogView.h"
#include "world/overworld/view/OverworldBuildingView.h"
#include "world/overworld/view/OverworldForestFriendView.h"
#include "world/overworld/view/OverworldView.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

constexpr const char* MAP = "OverworldScene";
constexpr const char* GARDEN = "GardenScene";

// A map of three zones: the land round the hive, the meadow and the cliffs, with a gate by the
// hive, the mill and a pond in the meadow.
constexpr const char* ISLAND = R"(
  <Node id="Assistant"><OverworldSceneAssistant cameraBounds="#Bounds" grid="#Fog" fog="#Fog"/></Node>
  <Node id="Bounds"><WorldBounds size="24 14"/></Node>
  <Node id="Locations">
    <Node name="LOCATION_GATE" x="-3" y="-1.5">
      <OverworldLandmarkView locationID="LOCATION_GATE" picture="#GatePicture" undiscoveredPicture="#GateUnknown"/>
      <Node size="1 1"><BoxCollider/></Node>
      <SpriteRenderer id="GatePicture" sprite="Map/Gate"/>
      <SpriteRenderer id="GateUnknown" sprite="Map/Unknown" active="false"/>
    </Node>
    <Node name="BUILDING_MILL" x="2" y="0">
      <OverworldBuildingView locationID="BUILDING_MILL" picture="#MillPicture" undiscoveredPicture="#MillUnknown"
                             ruinedSprite="Buildings/Workshops/BUILDING_JOINERY_LOCKED"
                             rebuiltSprite="Buildings/Workshops/BUILDING_JOINERY"/>
      <Node size="1.4 1.4" y="0.2"><BoxCollider/></Node>
      <SpriteRenderer id="MillPicture" sprite="Buildings/Workshops/BUILDING_JOINERY_LOCKED"/>
      <SpriteRenderer id="MillUnknown" sprite="Map/Unknown" active="false"/>
    </Node>
    <Node name="LOCATION_HUT" x="-5" y="1.5">
      <OverworldLandmarkView locationID="LOCATION_HUT" token="DISCOVERY_HUT" picture="#HutPicture"
                             undiscoveredPicture="#HutUnknown"/>
      <SpriteRenderer id="HutPicture" sprite="Map/Well"/>
      <SpriteRenderer id="HutUnknown" sprite="Map/Unknown" active="false" scale="0.9" y="0.2"/>
    </Node>
    <Node name="LOCATION_POND" x="0" y="0">
      <OverworldLandmarkView locationID="LOCATION_POND" token="DISCOVERY_POND" picture="#PondPicture"
                             undiscoveredPicture="#PondUnknown"/>
      <SpriteRenderer id="PondPicture" sprite="Map/MillPond"/>
      <SpriteRenderer id="PondUnknown" sprite="Map/Unknown" active="false" scale="0.9" y="0.2"/>
    </Node>
  </Node>
  <Node id="Hive" x="-4"><InWorldHiveView picture="#HivePicture"/><SpriteRenderer id="HivePicture" sprite="HiveSprites/HiveSprite_0"/></Node>
  <Node id="Markers"/>
  <Node id="Bees"/>
  <TileLayer id="Fog" shape="hexagon" cellSize="2 2" origin="-3 -1" layer="Fog">
    <FogView/>
    <tile key="o" name="Open"/><tile key="m" name="MEADOW"/><tile key="c" name="CLIFFS"/><tile key="p" name="PEAKS"/>
    <tile name="Fog" sprite="Map/Fog1"/><tile name="HalfFog" sprite="Map/HalfFog1"/>
    o o o m m c p
    o o o m m c p
    o o o m m c p
  </TileLayer>
  <Node id="Panels"/>
  <Canvas id="Indicators"><OffScreenIndicatorPanel bounds="#IndicatorBounds"/>
    <Node id="IndicatorBounds" anchor="fill" margin="90"/><Node id="IndicatorRoot" anchor="fill"/></Canvas>
  <Node id="MapView">
    <OverworldView locationViewRoot="#Locations"/>
    <OverworldSceneInstaller view="#MapView" assistant="#Assistant" hive="#Hive" indicatorPanel="#Indicators"
                             gridEntityRoot="#Markers" panelRoot="#Panels" indicatorRoot="#IndicatorRoot"
                             beeViewManager="#BeeViews" beeEntityRoot="#Bees"/>
  </Node>
  <Node id="BeeViews"><BeeViewManager/></Node>)";

class IslandMapTest : public WithWorld<WithFriends<GameTest>> {
protected:
    IslandMapTest() {
        ClearData("ExpeditionData");
        AddData("ExpeditionData", R"(
            {"ID": "STORY_FOG", "LocationID": "LOCATION_GATE", "ExpeditionTime": 60, "BeePower": 50,
             "RequiredItems": ["ITEM_NECTAR:5"], "RewardItems": ["UPGRADE_CLEARFOG_MEADOW:1"]},
            {"ID": "STORY_CLIFFS", "LocationID": "LOCATION_GATE", "ExpeditionTime": 60, "BeePower": 50,
             "RewardItems": ["UPGRADE_CLEARFOG_CLIFFS:1"], "CompleteCutsceneID": "CLIFFS_SEEN"},
            {"ID": "STORY_PEAKS", "LocationID": "LOCATION_GATE", "ExpeditionTime": 60, "BeePower": 50,
             "RewardItems": ["UPGRADE_CLEARFOG_PEAKS:1"], "CompleteCutsceneID": "PEAKS_SEEN"},
            {"ID": "STORY_TALE", "LocationID": "LOCATION_GATE", "ExpeditionTime": 60, "BeePower": 50,
             "RewardItems": ["ITEM_PLANK:1"], "CompleteCutsceneID": "TALE_TOLD"},
            {"ID": "STORY_POND", "ExpeditionType": "DISCOVERY", "LocationID": "LOCATION_POND", "ExpeditionTime": 60,
             "BeePower": 50, "RewardItems": ["DISCOVERY_POND:1", "ITEM_PLANK:2"]},
            {"ID": "STORY_HUT", "ExpeditionType": "DISCOVERY", "LocationID": "LOCATION_HUT", "ExpeditionTime": 60,
             "BeePower": 50, "RewardItems": ["DISCOVERY_HUT:1"], "CompleteCutsceneID": "HUT_FOUND"},
            {"ID": "STORY_HILL", "ExpeditionTime": 60, "BeePower": 50},
            {"ID": "STORY_MEADOW", "LocationID": "BUILDING_MILL", "ExpeditionTime": 60, "BeePower": 50})");
        ClearData("CampaignData");
        AddData("CampaignData", R"(
            {"ID": "C001", "ExpeditionList": ["STORY_FOG", "STORY_CLIFFS", "STORY_POND", "STORY_HUT", "STORY_HILL"]},
            {"ID": "C_MEADOW", "ExpeditionList": ["STORY_MEADOW"]},
            {"ID": "C_PEAKS", "ExpeditionList": ["STORY_PEAKS"]},
            {"ID": "C_TALE", "ExpeditionList": ["STORY_TALE"]})");
        AddData("UpgradeTokenData", R"({"ID": "UPGRADE_CLEARFOG_PEAKS"})");
        AddData("OverworldSectionData", R"({"ID": "PEAKS", "UpgradeToken": "UPGRADE_CLEARFOG_PEAKS"})");
        WriteScene(MAP, ISLAND);
        AddBareScene(CUTSCENE_SCENE_NAME, false);
    }

    void SetUp() override {
        Launch();
        Give("ITEM_NECTAR", 50);
        AdoptExplorers();
    }

    void Give(std::string_view itemID, int amount = 1) { Services().inventory.AddAmount(itemID, amount); }
    void Go(const char* scene) {
        Services().sceneLoader.NavigateToSceneAsync(scene);
        RunSeconds(1);
    }
    FogView& Fog() { return ComponentOf<FogView>("Fog"); }
    OverworldView& Map() { return ComponentOf<OverworldView>("MapView"); }
    OverworldBuildingView& Mill() { return ComponentOf<OverworldBuildingView>("BUILDING_MILL"); }
    ModalDialogManager& Dialogs() { return Services().modalDialogManager; }
    // Low on the place, below any marker that stands on it.
    void TapOn(const char* nodeName) {
        const glm::vec2 point = NodeNamed(nodeName).Position() + glm::vec2(0, -0.3f);
        Tap(Services().gameCore.MainCameraController()->WorldToScreenPoint(point));
    }
    void Drop(const char* itemID) {
        if (const int held = Held(itemID)) Services().inventory.RemoveAmount(itemID, held);
    }
    int Panels() { return static_cast<int>(NodeNamed("Panels").Children().size()); }

    // Runs the expedition, confirms it and hands its token to the map, as the complete panel does.
    bool Collect(const std::string& expeditionID) {
        const auto expedition = Explore(expeditionID, 1);
        expedition->MarkMissionCompleteAndRewardPlayer();
        return Services().overworldHandOff.Begin(*expedition);
    }

    // What the letterbox bars hear, from now on.
    void Bars() {
        for (auto [event, name] : {std::pair{&Overworld().FogUnlockAnimationStarted, "fog up"},
                                   {&Overworld().FogUnlockAnimationFinished, "fog down"},
                                   {&Overworld().OnDiscoverLocationAnimationStarted, "found up"},
                                   {&Overworld().OnDiscoverLocationAnimationEnded, "found down"}}) {
            listening.Listen(*event, [this, name](const std::string&) { _bars.push_back(name); });
        }
    }
    std::vector<std::string> _bars;
    Lifetime listening;
};

TEST_F(IslandMapTest, TheMapOpensFoggedWithTheNextSectionHalfClearAndTheHiveInTheOpen) {
    Go(MAP);
    EXPECT_EQ(Fog().StateOf("Open"), TileState::Empty);
    EXPECT_EQ(Fog().StateOf("MEADOW"), TileState::HalfFog);
    EXPECT_EQ(Fog().StateOf("CLIFFS"), TileState::Fog);
    EXPECT_FALSE(Map().IsGridPositionLocked(Map().GetOverworldLocationView("LOCATION_GATE").GridPosition()));
    EXPECT_TRUE(Map().IsGridPositionLocked(Mill().GridPosition()));  // half fog locks too
    EXPECT_THAT([&] { Fog().SetFogStateForZone("MEADOW", TileState::Zone); },
                ThrowsWith<InvalidOperationError>("should never be set to TileState.Zone"));
    ASSERT_EQ(Map().ExpeditionMarkers().size(), 1u);  // STORY_FOG, at the gate

    // Its place was never seen: the marker drops in once the camera has settled and it is wholly in view, and
    // the place is then seen.
    RunSeconds(1.5);
    EXPECT_TRUE(NodeNamed("MarkerRoot").IsShown());
    EXPECT_TRUE(Overworld().HasLocationBeenSeen("LOCATION_GATE"));
}

// A seen marker rests small while it is away and grows back as it returns, but not while its explorers are
// out; a tap opens the panel for what the expedition is doing, and a finished one opens nothing.
TEST_F(IslandMapTest, AMarkerShrinksAwayFromViewUnlessUnderWayAndOpensThePanelForItsState) {
    Go(MAP);
    RunSeconds(1.5);  // dropped in, and its place seen
    Node& marker = NodeNamed("ExpeditionMarker(STORY_FOG)");
    Node& root = NodeNamed("MarkerRoot");
    const glm::vec2 home = marker.Position();
    const auto awayAndBack = [&](float expectedAway) {
        marker.SetPosition({60, 0});
        RunFrames(2);
        EXPECT_FLOAT_EQ(root.Scale().x, expectedAway);
        marker.SetPosition(home);
        RunSeconds(0.3);
        EXPECT_FLOAT_EQ(root.Scale().x, 1);
    };
    awayAndBack(ExpeditionViewMarker::OFF_SCREEN_MARKER_SCALE);

    const SceneLoader& scenes = Services().sceneLoader;
    ComponentOf<ExpeditionViewMarker>("ExpeditionMarker(STORY_FOG)").PerformTap();
    RunFrames(3);
    EXPECT_TRUE(scenes.IsSceneLoaded("ExpeditionStartPanel"));
    const auto expedition = SendOut("STORY_FOG", Explorers(1));
    awayAndBack(1);
    ComponentOf<ExpeditionViewMarker>("ExpeditionMarker(STORY_FOG)").PerformTap();
    RunFrames(3);
    EXPECT_TRUE(scenes.IsSceneLoaded("ExpeditionInProgressPanel"));

    Services().sceneLoader.RemoveSceneAsync("ExpeditionInProgressPanel");
    Skip(std::chrono::seconds(expedition->Duration()));
    RunFrames(3);
    EXPECT_FALSE(marker.IsShown());
    ComponentOf<ExpeditionViewMarker>("ExpeditionMarker(STORY_FOG)").PerformTap();
    RunFrames(3);
    EXPECT_FALSE(scenes.IsSceneLoaded("ExpeditionInProgressPanel"));
    TakeLogged(LogType::Warning);
}

// Only explorers away on an expedition are seen on the map: they leave the hive, wait round their marker
// and fly home, join their flight where it has got to when the map opens again, and go once it is over.
TEST_F(IslandMapTest, ExplorersOnAnExpeditionFlyToItsMarkerAndBackAndNoOtherBeeIsSeen) {
    Go(MAP);
    RunSeconds(1.5);
    // The map's own manager: a new one each time the map opens.
    const auto bees = [&] { return ComponentOf<BeeViewManager>("BeeViews").AllBeeViews(); };
    const auto viewed = [&] {
        std::vector<std::string> ids;
        for (const auto& [id, view] : bees()) ids.push_back(id);
        return ids;
    };
    const auto where = [&](const std::string& beeID) { return bees().at(beeID)->GetNode().Position(); };
    const auto near = [](glm::vec2 point) {
        return testing::AllOf(testing::Field(&glm::vec2::x, testing::FloatNear(point.x, 0.05f)),
                              testing::Field(&glm::vec2::y, testing::FloatNear(point.y, 0.05f)));
    };
    EXPECT_THAT(viewed(), testing::IsEmpty());

    const auto expedition = SendOut("STORY_FOG", Explorers(2));
    RunFrames(3);
    ASSERT_THAT(viewed(), ElementsAre("BEE_EXPLORER_01", "BEE_EXPLORER_02"));
    const glm::vec2 hive = NodeNamed("Hive").Position();
    const glm::vec2 marker = NodeNamed("ExpeditionMarker(STORY_FOG)").Position();
    EXPECT_THAT(where("BEE_EXPLORER_01"), near(hive));

    RunSeconds(12);  // half way out
    EXPECT_THAT(where("BEE_EXPLORER_01"), near((hive + marker) / 2.0f));
    RunSeconds(14);  // at the site, the second just below the marker
    EXPECT_THAT(where("BEE_EXPLORER_01"), near(marker));
    EXPECT_THAT(where("BEE_EXPLORER_02"), near(marker + glm::vec2(0, -0.3f)));

    // Away from the map and back, the flight is where it would be.
    Go(GARDEN);
    RunSeconds(14);
    Go(MAP);
    ASSERT_THAT(viewed(), ElementsAre("BEE_EXPLORER_01", "BEE_EXPLORER_02"));
    const double left = expedition->Duration() - expedition->Timer()->SecondsElapsed();  // of 24 s home
    EXPECT_THAT(where("BEE_EXPLORER_01"), near(glm::mix(hive, marker, static_cast<float>(left / 24))));
    RunSeconds(static_cast<float>(left) - 0.2f);
    EXPECT_THAT(where("BEE_EXPLORER_01"), near(hive));

    // Home, and free once the expedition is over.
    RunSeconds(1);
    EXPECT_THAT(viewed(), testing::IsEmpty());
    TakeLogged(LogType::Warning);
}

TEST_F(IslandMapTest, AClearingLiftsEachTileBetweenHalfASecondAndThreeQuartersAndThenEmptiesTheZone) {
    Go(MAP);
    Fog().AnimateTileZone("MEADOW");
    const glm::ivec2 cell = Fog().TilesOf("MEADOW").front().GridPosition;
    const TileLayer& layer = Fog().Layer();
    RunSeconds(0.45);
    EXPECT_NE(layer.GetTile(cell), nullptr);
    EXPECT_EQ(Fog().StateOf("MEADOW"), TileState::HalfFog);
    RunSeconds(0.35);
    EXPECT_EQ(layer.GetTile(cell), nullptr);
    EXPECT_EQ(Fog().StateOf("MEADOW"), TileState::Empty);
    EXPECT_FALSE(Map().IsGridPositionLocked(Mill().GridPosition()));
}

// A token that came while the map was closed, with no sequence to follow, opens its section as the map
// opens: the fog is gone and what the section brings is there at once.
TEST_F(IslandMapTest, ATokenWithoutItsSequenceOpensItsSectionWhenTheMapOpens) {
    Give("UPGRADE_CLEARFOG_MEADOW");
    EXPECT_FALSE(Expeditions().ExpeditionStories().contains("STORY_MEADOW"));
    Go(MAP);
    EXPECT_EQ(Fog().StateOf("MEADOW"), TileState::Empty);
    EXPECT_EQ(Fog().StateOf("CLIFFS"), TileState::HalfFog);
    EXPECT_TRUE(Overworld().IsOverworldSectionUnlocked("MEADOW"));
    EXPECT_TRUE(Expeditions().ExpeditionStories().contains("STORY_MEADOW"));
    EXPECT_TRUE(Map().ExpeditionMarkers().contains("STORY_MEADOW"));
}

// The otter lives in the meadow, and her home is a room of its own.
class IslandWithAFriendTest : public IslandMapTest {
protected:
    static constexpr const char* HOME = "ForestFriendOtterScene";

    IslandWithAFriendTest() {
        ClearData("OverworldSectionData");
        AddData("OverworldSectionData", R"(
            {"ID": "MEADOW", "UpgradeToken": "UPGRADE_CLEARFOG_MEADOW", "Buildings": ["BUILDING_MILL"],
             "ForestFriends": ["FRIEND_OTTER", "FRIEND_HARE"], "ExpeditionSites": ["SITE_GROVE", "SITE_POND"],
             "Campaigns": ["C_MEADOW"]},
            {"ID": "CLIFFS", "UpgradeToken": "UPGRADE_CLEARFOG_CLIFFS", "Buildings": ["BUILDING_HUT"]})");
        AddData("ExpeditionData", R"(
            {"ID": "STORY_HARE", "ExpeditionType": "DISCOVERY", "LocationID": "FRIEND_HARE", "ExpeditionTime": 60,
             "BeePower": 50, "RewardItems": ["DISCOVERY_HARE:1"]})");
        ClearData("CampaignData");
        AddData("CampaignData", R"(
            {"ID": "C001", "ExpeditionList": ["STORY_FOG", "STORY_CLIFFS", "STORY_POND", "STORY_HUT", "STORY_HILL"]},
            {"ID": "C_MEADOW", "ExpeditionList": ["STORY_HARE", "STORY_MEADOW"]})");
        std::string island = ISLAND;
        const std::string before = R"(  </Node>
  <Node id="Hive")";
        island.insert(island.find(before), R"(    <Node name="FRIEND_OTTER" x="3" y="2">
      <OverworldForestFriendView locationID="FRIEND_OTTER" picture="#OtterPicture" undiscoveredPicture="#OtterUnknown"/>
      <Node size="1 1"><BoxCollider/></Node>
      <SpriteRenderer id="OtterPicture" sprite="Map/Well"/>
      <SpriteRenderer id="OtterUnknown" sprite="Map/Unknown" active="false"/>
    </Node>
    <Node name="FRIEND_HARE" x="2" y="2">
      <OverworldForestFriendView locationID="FRIEND_HARE" token="DISCOVERY_HARE" picture="#HarePicture"
                                 undiscoveredPicture="#HareUnknown"/>
      <SpriteRenderer id="HarePicture" sprite="Map/Well"/>
      <SpriteRenderer id="HareUnknown" sprite="Map/Unknown" active="false"/>
    </Node>
)");
        WriteScene(MAP, island);
        AddBareScene(HOME, false);
        assets.Write(
            "Config/BuildingSceneLookup.json",
            R"({"BuildingSceneLookupTable": [{"buildingID": "FRIEND_OTTER", "sceneName": "ForestFriendOtterScene"}]})");
    }
};

// The friend of a section whose token came without its sequence is there as the map opens, so her home
// opens at a tap.
TEST_F(IslandWithAFriendTest, ATokenWithoutItsSequenceBringsItsFriendWhoseHomeThenOpens) {
    Services().cutsceneManager.SetCutscenesEnabled(false);
    Give("UPGRADE_CLEARFOG_MEADOW");
    Go(MAP);
    ASSERT_FALSE(Map().IsGridPositionLocked(Map().GetOverworldLocationView(OTTER).GridPosition()));
    EXPECT_TRUE(Friends().ForestFriendCollection().contains(OTTER));
    TapOn(OTTER);
    RunSeconds(1);
    EXPECT_EQ(Services().sceneLoader.CurrentSceneName(), HOME);
}

// A home found while the map is open calls for the player once its reveal is over, not before.
TEST_F(IslandWithAFriendTest, AFriendFoundOnTheOpenMapCallsOnceTheSequenceEnds) {
    Give("UPGRADE_CLEARFOG_MEADOW");
    Go(MAP);
    const auto& panel = ComponentOf<OffScreenIndicatorPanel>("Indicators");
    const Node& hare = NodeNamed(HARE);
    EXPECT_FALSE(panel.IsRegistered(hare));
    ASSERT_TRUE(Collect("STORY_HARE"));
    RunSeconds(3);
    EXPECT_FALSE(panel.IsRegistered(hare));
    RunSeconds(6);
    EXPECT_FALSE(Overworld().DiscoveryAnimationPlaying);
    EXPECT_TRUE(NodeNamed("HarePicture").IsShown());
    EXPECT_TRUE(panel.IsRegistered(hare));
}

// One plank short: the card shows the planks held against the cost, the count in the warning colour, and a
// button that cannot be pressed; the plank opens its guide; a tap beside the card closes it and changes
// nothing.
TEST_F(IslandMapTest, ARebuildCardShortOfItsCostCannotRebuildAndClosesByATapBeside) {
    Give("UPGRADE_CLEARFOG_MEADOW");
    Give("ITEM_PLANK", 1);
    Go(MAP);
    TapOn("BUILDING_MILL");
    RunFrames(2);
    ASSERT_EQ(Panels(), 1);
    EXPECT_FALSE(NodeNamed("Panels").Find<BuildingStatusPanel>()->IsButtonInteractable());
    const Text* count = NodeNamed("Cost ITEM_PLANK").FindNode("AmountOwnedText")->Get<Text>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetText(), "1/2");
    const Color colour = count->GetColor();
    EXPECT_GT(colour.r, colour.g + 0.3f);  // the warning colour, not the ink

    // The plank that is short says where planks come from, and the card stays for when the guide closes.
    Tap("Cost ITEM_PLANK");
    RunFrames(3);
    EXPECT_TRUE(Services().sceneLoader.IsSceneLoaded("GuideTooltipScene"));
    EXPECT_EQ(Panels(), 1);
    Services().sceneLoader.RemoveSceneAsync("GuideTooltipScene");
    RunFrames(3);

    Tap(glm::vec2(5, 5));  // a corner of the screen, far from the card
    RunFrames(2);
    EXPECT_EQ(Panels(), 0);
    EXPECT_EQ(Held("ITEM_PLANK"), 1);
    EXPECT_FALSE(Overworld().IsBuildingRebuilt("BUILDING_MILL"));
}

TEST_F(IslandMapTest, ARebuildIgnoresTapsWhileItFadesAndShowsWhatTheManagerRecorded) {
    const Sprite* ruin =
        engine.Assets().Find<Sprite>(Sprite::AddressOf("Buildings/Workshops/BUILDING_JOINERY_LOCKED"));
    Give("UPGRADE_CLEARFOG_MEADOW");
    Give("ITEM_PLANK", 2);
    Go(MAP);

    // Turned down by the manager, because the planks went while the building faded.
    Mill().StartRebuild();
    RunFrames(2);
    Services().inventory.RemoveAmount("ITEM_PLANK", 1);
    RunSeconds(1.2);
    EXPECT_FALSE(Mill().IsRebuilt());
    EXPECT_EQ(ComponentOf<SpriteRenderer>("MillPicture").GetSprite(), ruin);
    EXPECT_EQ(TakeLogged(LogType::Error).size(), 1);

    Give("ITEM_PLANK", 1);
    TapOn("BUILDING_MILL");
    RunFrames(2);
    ASSERT_EQ(Panels(), 1);
    EXPECT_TRUE(NodeNamed("Panels").Find<BuildingStatusPanel>()->IsButtonInteractable());
    RunSeconds(0.5);
    Tap("RebuildButton");
    RunFrames(2);
    EXPECT_EQ(Panels(), 0);
    EXPECT_TRUE(Mill().IsRebuilding());
    TapOn("BUILDING_MILL");  // while it fades
    RunFrames(2);
    EXPECT_EQ(Panels(), 0);
    RunSeconds(1.2);
    EXPECT_TRUE(Mill().IsRebuilt());
    EXPECT_NE(ComponentOf<SpriteRenderer>("MillPicture").GetSprite(), ruin);
    EXPECT_EQ(Held("ITEM_PLANK"), 1);  // paid 2, and 1 came back as a reward
}

// Each way that a won token reaches the map gives back all it took, and a dialog that waited opens after.
TEST_F(IslandMapTest, EveryHandOffGivesBackItsHoldBlockerBarsAndFlags) {
    struct Case {
        const char* name;
        const char* expeditionID;
        const char* collectedIn;
        const char* leaveFor;  // mid-sequence, or null
        std::vector<std::string> bars;
        const char* found = nullptr;  // the place found, whose own picture then shows
        bool hasCutscene = false;     // the story's own, full-screen, which replaces the map for a while
    };
    for (const Case& c : std::vector<Case>{
             {"fog, collected in the garden", "STORY_FOG", GARDEN, nullptr, {"fog up", "fog down"}},
             {"fog, the map left half way", "STORY_CLIFFS", MAP, GARDEN, {"fog up", "fog down"}},
             {"discovery, collected in the garden",
              "STORY_POND",
              GARDEN,
              nullptr,
              {"found up", "found down"},
              "Pond"},
             {"discovery, collected on the map",
              "STORY_HUT",
              MAP,
              nullptr,
              {"found up", "found down"},
              "Hut"},
             {"nothing to hand over", "STORY_HILL", MAP, nullptr, {}},
         }) {
        SCOPED_TRACE(c.name);
        Go(c.collectedIn);
        listening.Renew();
        _bars.clear();
        Bars();

        Services().cutsceneManager.SetCutscenesEnabled(c.hasCutscene);
        const bool handsOver = Collect(c.expeditionID);
        EXPECT_EQ(handsOver, !c.bars.empty());
        EXPECT_EQ(Dialogs().StashedDialogsCount(), handsOver ? 1 : 0);
        Dialogs().EnqueueDialog({.TitleKey = "Waiting", .Buttons = {{"Continue"}}});
        if (c.hasCutscene) {
            RunSeconds(1);
            EXPECT_EQ(Services().sceneLoader.CurrentSceneName(), CUTSCENE_SCENE_NAME);
            EXPECT_TRUE(_bars.empty());
            Services().cutsceneManager.OnCustsceneComplete(false);
        }
        if (c.leaveFor) {
            RunSeconds(1.2);
            EXPECT_EQ(Dialogs().StashedDialogsCount(), 1);
            Go(c.leaveFor);
        } else {
            RunSeconds(8);
            EXPECT_EQ(Services().sceneLoader.CurrentSceneName(), handsOver ? MAP : c.collectedIn);
        }
        EXPECT_EQ(_bars, c.bars);
        if (c.found) {
            EXPECT_TRUE(NodeNamed(fmt::format("{}Picture", c.found)).IsShown());
            const Node& unknown = NodeNamed(fmt::format("{}Unknown", c.found));
            EXPECT_FALSE(unknown.IsShown());
            // It went up to one height and one size, wherever the scene had put it.
            EXPECT_EQ(unknown.LocalPosition().y, 1.5f);
            EXPECT_EQ(unknown.Scale(), glm::vec2(2));
        }
        EXPECT_EQ(Dialogs().StashedDialogsCount(), 0);
        EXPECT_EQ(Overworld().PendingHandOffHolds(), 0);
        EXPECT_EQ(Overworld().FogSectionTranstionPlayingID.value_or(""), "");
        EXPECT_FALSE(Overworld().DiscoveryAnimationPlaying);
        EXPECT_FALSE(Overworld().DiscoveryAnimationPlayingID);
        EXPECT_FALSE(Overworld().DiscoverAnimationCutscene);
        const auto shown = ShownDialog();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->TitleKey, "Waiting");
        AnswerDialog();
        Services().cutsceneManager.SetCutscenesEnabled(false);
        TakeLogged(LogType::Warning);
    }
}

// The same ways, from the result panel's own button, with cutscenes on and off, collected in the garden and
// on the map: a second click in the same frame confirms nothing more, exactly one sequence plays, a story's
// own full-screen cutscene comes first, and a level-up earned meanwhile waits for the map's sequence like any
// other dialog.
TEST_F(IslandMapTest, TheResultPanelConfirmsOnceAndHandsOverWithoutLeavingAnythingHeld) {
    struct Case {
        const char* name;
        const char* expeditionID;
        const char* collectedIn;
        std::vector<std::string> bars;
        bool hasCutscene = false;  // its own, full-screen, played with cutscenes on
        bool levelsUp = false;
        const char* campaign = nullptr;  // to add first, for a story of its own
    };
    for (const Case& c : std::vector<Case>{
             {"fog, in the garden", "STORY_FOG", GARDEN, {"fog up", "fog down"}},
             {"fog, on the map, with its cutscene and a level-up pending",
              "STORY_CLIFFS",
              MAP,
              {"fog up", "fog down"},
              true,
              true},
             {"fog, in the garden, with its cutscene",
              "STORY_PEAKS",
              GARDEN,
              {"fog up", "fog down"},
              true,
              false,
              "C_PEAKS"},
             {"discovery, in the garden, with a level-up pending",
              "STORY_POND",
              GARDEN,
              {"found up", "found down"},
              false,
              true},
             {"discovery, on the map, with its cutscene", "STORY_HUT", MAP, {"found up", "found down"}, true},
             {"nothing to hand over, on the map", "STORY_HILL", MAP, {}},
             {"nothing to hand over, in the garden, with its cutscene",
              "STORY_TALE",
              GARDEN,
              {},
              true,
              false,
              "C_TALE"},
         }) {
        SCOPED_TRACE(c.name);
        Go(c.collectedIn);
        listening.Renew();
        _bars.clear();
        Bars();
        if (c.campaign) Expeditions().AddCampaign(c.campaign);
        Services().cutsceneManager.SetCutscenesEnabled(c.hasCutscene);
        const auto expedition = Explore(c.expeditionID, 1);
        Services().expeditionManager.DisplayNextExpeditionCompleteUI();
        RunFrames(3);
        auto* panel = engine.Scenes().Find<ExpeditionCompletePanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetExpedition(), expedition);
        const int level = Services().milestoneManager.PlayerLevel();
        if (c.levelsUp) Give("ITEM_XP", 10);
        Dialogs().EnqueueDialog({.TitleKey = "Waiting", .Buttons = {{"Continue"}}});

        panel->ExpeditionCompleteButtonClick();
        panel->ExpeditionCompleteButtonClick();
        EXPECT_TRUE(panel->IsConfirmed());
        EXPECT_FALSE(expedition->CanInteract());  // a story leaves as it pays
        const bool handsOver = !c.bars.empty();
        EXPECT_EQ(OverworldHandOff::FindToken(*expedition).kind != OverworldHandOff::Kind::None, handsOver);
        EXPECT_EQ(Dialogs().StashedDialogsCount(), handsOver ? 1 : 0);
        EXPECT_EQ(Overworld().DiscoverAnimationCutscene, handsOver && c.hasCutscene);
        RunFrames(2);
        EXPECT_EQ(engine.Scenes().Find<ExpeditionCompletePanel>(), nullptr);
        if (c.hasCutscene) {
            RunSeconds(1);
            EXPECT_EQ(Services().sceneLoader.CurrentSceneName(), CUTSCENE_SCENE_NAME);
            EXPECT_TRUE(_bars.empty());
            Services().cutsceneManager.OnCustsceneComplete(false);
        }
        if (handsOver) {
            RunSeconds(1.5);
            EXPECT_FALSE(ShownDialog());  // held for the map
        }
        RunSeconds(8);
        EXPECT_EQ(Services().sceneLoader.CurrentSceneName(), handsOver ? MAP : c.collectedIn);
        EXPECT_EQ(_bars, c.bars);
        EXPECT_EQ(Services().milestoneManager.PlayerLevel(), c.levelsUp ? level + 1 : level);
        EXPECT_EQ(Dialogs().StashedDialogsCount(), 0);
        EXPECT_EQ(Overworld().PendingHandOffHolds(), 0);
        EXPECT_EQ(Overworld().FogSectionTranstionPlayingID.value_or(""), "");
        EXPECT_FALSE(Overworld().DiscoveryAnimationPlaying);
        EXPECT_FALSE(Overworld().DiscoveryAnimationPlayingID);
        EXPECT_FALSE(Overworld().DiscoverAnimationCutscene);
        EXPECT_FALSE(Overworld().DiscoverAnimationCutsceneExpeditionID);
        // Whatever waited opens now, each in its turn: the level-up's too.
        std::vector<std::string> opened;
        while (const auto shown = ShownDialog()) {
            opened.push_back(shown->TitleKey);
            AnswerDialog();
            if (opened.size() > 3) break;
        }
        EXPECT_EQ(opened.size(), c.levelsUp ? 2u : 1u);
        EXPECT_THAT(opened, testing::Contains("Waiting"));
        Services().cutsceneManager.SetCutscenesEnabled(false);
        TakeLogged(LogType::Warning);
    }
}

TEST(ExpeditionPowerBarTest, ReadsTheSurePartThenTheBonusAndRoundsHalvesToEven) {
    struct Case {
        int power, bonus, current;
        bool hasBonus;
        float base, bar;
        int percent;
    };
    for (const Case& c : std::vector<Case>{
             {100, 200, 0, true, 0, 0, 0},
             {100, 200, 50, true, 0.5f, 0.25f, 50},
             {100, 200, 150, true, 1, 0.625f, 125},   // half the bar, and a quarter of the rest
             {100, 200, 400, true, 1, 1, 200},        // the whole bonus
             {80, 0, 50, false, 0.625f, 0.625f, 62},  // 62.5 goes to the even 62
             {80, 0, 70, false, 0.875f, 0.875f, 88},  // 87.5 to 88
             {0, 0, 50, false, 0, 0, 0},
         }) {
        const auto fill = ExpeditionPanelViewBase::ComputePowerFill(c.power, c.bonus, c.current, c.hasBonus);
        SCOPED_TRACE(fmt::format("{} of {} and {}", c.current, c.power, c.bonus));
        EXPECT_FLOAT_EQ(fill.base, c.base);
        EXPECT_FLOAT_EQ(fill.bar, c.bar);
        EXPECT_EQ(fill.percent, c.percent);
    }
    EXPECT_EQ(ExpeditionPanelViewBase::SiteSuffix(1, 4, 2), "\nTier 1. Expeditions until upgrade: 2");
    EXPECT_EQ(ExpeditionPanelViewBase::SiteSuffix(3, 4, 0), "\nTier 3. Max upgrade reached.");
    EXPECT_EQ(ExpeditionPanelViewBase::SiteSuffix(0, 3, 2), "\nExpeditions until upgrade: 2");
}

TEST_F(IslandMapTest, AnEdgeArrowIsOnePerTargetHiddenOnScreenOrDuringASequenceAndGoesWithItsTarget) {
    Go(MAP);
    auto& panel = ComponentOf<OffScreenIndicatorPanel>("Indicators");
    Node& arrows = NodeNamed("IndicatorRoot");
    RunSeconds(1);
    const std::size_t before = arrows.Children().size();  // the fog story's marker calls already
    Node& far = NodeNamed("Markers").CreateChild("Far away");
    far.SetPosition({60, 0});
    Node& near = NodeNamed("Markers").CreateChild("Close by");
    near.SetPosition(NodeNamed("BUILDING_MILL").Position());

    panel.RegisterIndicatorTarget(far);
    panel.RegisterIndicatorTarget(far);
    panel.RegisterIndicatorTarget(near);
    RunFrames(2);
    ASSERT_EQ(arrows.Children().size(), before + 2);
    const auto arrowFor = [&](const Node& target) -> Node& {
        return NodeNamed("Indicator \u27A1\uFE0F " + target.Name());
    };
    EXPECT_TRUE(arrowFor(far).IsShown());
    EXPECT_FALSE(arrowFor(near).IsShown());
    const Rect bounds = panel.Bounds();
    EXPECT_NEAR(arrowFor(far).Position().x, bounds.max.x, 1);  // on the right edge, pointing right
    EXPECT_NEAR(arrowFor(far).Rotation(), 0, 5);

    panel.HideAllIndicators();
    Node& later = NodeNamed("Markers").CreateChild("Later");
    later.SetPosition({-60, 0});
    panel.RegisterIndicatorTarget(later);
    RunFrames(2);
    EXPECT_FALSE(arrowFor(later).IsShown());
    panel.ShowAllIndicators();
    RunFrames(2);
    EXPECT_TRUE(arrowFor(later).IsShown());

    far.Destroy();
    RunFrames(2);
    EXPECT_EQ(arrows.Children().size(), before + 2);
    panel.DeregisterIndicatorTarget(near);
    RunFrames(1);
    EXPECT_EQ(arrows.Children().size(), before + 1);
}

// The same island with the hare's home in the meadow, found by a story of its own.
class FriendsHomeOnTheMap : public WithFriends<IslandMapTest> {
protected:
    FriendsHomeOnTheMap() {
        AddData("ExpeditionData",
                R"({"ID": "STORY_HARE", "ExpeditionType": "DISCOVERY", "LocationID": "FRIEND_HARE",
                                       "ExpeditionTime": 60, "BeePower": 50, "RewardItems": ["DISCOVERY_HARE:1"]})");
        AddData("CampaignData", R"({"ID": "C_HARE", "ExpeditionList": ["STORY_HARE"]})");
        std::string island = ISLAND;
        const std::string pond = R"(    <Node name="LOCATION_POND")";
        island.insert(island.find(pond), R"(    <Node name="FRIEND_HARE" x="4" y="1">
      <OverworldForestFriendView locationID="FRIEND_HARE" token="DISCOVERY_HARE" picture="#HarePicture"
                                 undiscoveredPicture="#HareUnknown" attentionBadge="#HareBadge"/>
      <SpriteRenderer id="HarePicture" sprite="Map/Teapot"/>
      <SpriteRenderer id="HareUnknown" sprite="Map/Unknown" active="false"/>
      <SortingGroup id="HareBadge" name="HareBadge" layer="Markers" scale="0.006">
        <AttentionBadgeUI attentionBadgeImage="#HareBadgeImage" highAttentionSprite="UI/BadgeHigh"
                          lowAttentionSprite="UI/BadgeLow"/>
        <Image id="HareBadgeImage" sprite="" size="80"/>
      </SortingGroup>
    </Node>
)");
        WriteScene(MAP, island);
    }
};

// Found while the map is open, the home waits for its reveal and then calls the player to the new friend.
TEST_F(FriendsHomeOnTheMap, AHomeFoundWhileTheMapIsOpenShowsItsBadgeOnceRevealed) {
    MakeFriend(HARE, 0);
    Expeditions().AddCampaign("C_HARE");
    Go(MAP);
    const AttentionBadgeUI& badge = ComponentOf<AttentionBadgeUI>("HareBadge");
    EXPECT_EQ(badge.CurrentAttentionLevel(), AttentionLevel::None);

    ASSERT_TRUE(Collect("STORY_HARE"));
    RunSeconds(1);
    EXPECT_EQ(badge.CurrentAttentionLevel(), AttentionLevel::None);
    RunSeconds(8);
    EXPECT_FALSE(Overworld().DiscoveryAnimationPlaying);
    EXPECT_EQ(badge.CurrentAttentionLevel(), AttentionLevel::High);
}

}  // namespace
}  // namespace Quillmere
