#include "engine/Engine.h"
#include "engine/animation/Skeleton.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/bees/BeeActionsDurations.h"
#include "garden/bees/view/BeeAI.h"
#include "garden/bees/view/BeeView.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/view/EntityStatusPanel.h"
#include "garden/grid/view/GardenView.h"
#include "garden/plants/view/FlowerView.h"
#include "shell/camera/CameraController.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/SeedlingProgressBar.h"
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;

// The garden's views on a six by six plot of free ground, with the shipped templates. Bees can be made to
// stand still, with no behaviour to walk their plans.
class GardenViewTest : public GardenTest {
protected:
    explicit GardenViewTest(bool beesBehave = true) {
        assets.Write("Templates/StillBee.xml", R"(<Template><Node name="BeeView">
            <BeeView skeleton="#Body" shadow="#Shadow" beeAI="#Bee" gardenerSkeleton="Bees/Gardener"
                     explorerSkeleton="Bees/Explorer"/>
            <BeeAI id="Bee"/><SpriteRenderer id="Shadow" sprite="Garden/BeeShadow"/>
            <Skeleton id="Body" data="Bees/Gardener"/></Node></Template>)");
        AddData("MineData", R"({"ID": "MINE_GRASS", "Name": "Tall Grass", "NumHarvests": 1, "Footprint": 0,
                                "HarvestCost": ["ITEM_SHEARS:1"], "HarvestReward": ["ITEM_NECTAR:1"]})");
        AddData("MineData", R"({"ID": "MINE_ARCH", "Name": "Arch", "NumHarvests": 1, "Footprint": 9,
                                "HarvestCost": ["ITEM_SHEARS:1"], "HarvestReward": ["ITEM_NECTAR:1"]})");
        WriteGardenScene(R"(a a a a a a
              a a a a a a
              a a a a a a
              a a a a a a
              a a a a a a
              a a a a a a)",
                         "-3 -3", beesBehave ? "BeeView" : "StillBee");
    }

    GardenView& Views() { return ComponentOf<GardenView>("Garden"); }
};

TEST_F(GardenViewTest, MapsEveryCoveredCellToItsEntity) {
    Launch();
    const auto bramble = Services().mineFactory.Create("MINE_BRAMBLE", {0, 0});
    const auto daisy = Sow("FLOWER_DAISY", {-2, 2});
    RunFrames(2);

    for (const glm::ivec2 cell : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}})
        EXPECT_TRUE(Views().HasMine(cell));
    for (const glm::ivec2 cell : {glm::ivec2(-1, 0), {2, 1}, {0, 2}}) EXPECT_FALSE(Views().HasEntity(cell));
    EXPECT_FALSE(Views().HasMine({-2, 2}));
    ASSERT_TRUE(Views().TryGetFlower({-2, 2}));

    Views().UpdateEntityGridPosition(*Views().TryGetFlower({-2, 2}), {2, -2});
    daisy->SetGridPosition({2, -2});
    EXPECT_FALSE(Views().HasEntity({-2, 2}));
    EXPECT_TRUE(Views().TryGetFlower({2, -2}));

    Garden().Destroy(bramble->EntityID());
    RunFrames(1);
    EXPECT_FALSE(Views().HasEntity({1, 1}));
    EXPECT_EQ(Views().AllMines().size(), 0u);
}

// An arch stands round its anchor, not on it.
TEST_F(GardenViewTest, ClearsAnObstacleThatDoesNotCoverItsAnchor) {
    Launch();
    const auto arch = Services().mineFactory.Create("MINE_ARCH", {0, 0});
    RunFrames(2);
    EXPECT_TRUE(Views().HasMine({0, 1}));
    EXPECT_TRUE(Views().HasMine({0, -1}));
    EXPECT_FALSE(Views().HasEntity({0, 0}));

    Garden().Destroy(arch->EntityID());
    RunFrames(2);
    EXPECT_FALSE(Views().HasEntity({0, 1}));
    EXPECT_FALSE(Views().HasEntity({0, -1}));
    EXPECT_TRUE(Views().AllMines().empty());
}

// However the discovery ends, the garden gets back its dialogs and its flag, and hears of the end once.
TEST_F(GardenViewTest, ADiscoveryLeftHalfWayGivesBackWhatItHeld) {
    AddBareScene("Elsewhere", true);
    Launch();
    for (const auto leaveAfter : {0.5s, 5.5s}) {
        SCOPED_TRACE(leaveAfter.count());
        Services().sceneLoader.NavigateToSceneAsync("GardenScene");
        RunSeconds(1);
        int ended = 0;
        const Subscription listening =
            Garden().OnFlowerDiscoveredAnimationComplete.Subscribe([&] { ++ended; });
        const auto daisy = Sow("FLOWER_DAISY", {1, 1});
        RunFrames(2);
        Work(*daisy, 2);
        RunFrames(1);
        ASSERT_TRUE(Services().modalDialogManager.ShouldStashDialogs());
        ASSERT_TRUE(Garden().FlowerDiscoveredAnimationPlaying);

        RunSeconds(leaveAfter.count());
        Services().sceneLoader.NavigateToSceneAsync("Elsewhere");
        RunSeconds(3);
        EXPECT_FALSE(Services().modalDialogManager.ShouldStashDialogs());
        EXPECT_FALSE(Garden().FlowerDiscoveredAnimationPlaying);
        EXPECT_EQ(ended, 1);
        Garden().Destroy(daisy->EntityID());
        Services().gardenManager.Restart();
    }
}

// A tuft walled in by four others is closed; clearing one opens it, even before its fog has come.
TEST_F(GardenViewTest, OpensAnObstacleWhoseFogArrivesLate) {
    Launch();
    std::vector<std::shared_ptr<Mine>> ring;
    for (const glm::ivec2 cell : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}})
        ring.push_back(Services().mineFactory.Create("MINE_GRASS", cell));
    const auto walled = Services().mineFactory.Create("MINE_GRASS", {0, 0});
    RunFrames(1);
    const MineView& view = *Views().AllMines().at(walled->EntityID());
    EXPECT_FALSE(view.IsMineOpen());
    EXPECT_EQ(view.CurrentMineFilename(), "MINE_GRASS");
    Garden().Destroy(ring.front()->EntityID());
    RunFrames(5);
    EXPECT_TRUE(view.IsMineOpen());
    EXPECT_FALSE(view.IsFogShown());
    EXPECT_EQ(view.CurrentMineFilename(), "MINE_GRASS_OPEN");
}

// A cleared flower goes from the garden at once, and its view plays its last petals before it goes too.
TEST_F(GardenViewTest, AClearedFlowerPlaysOnAfterItHasGone) {
    Launch();
    const auto daisy = Sow("FLOWER_DAISY", {1, 1});
    RunFrames(2);
    const Handle<FlowerView> view = Views().AllFlowers().at(daisy->EntityID());
    Work(*daisy, 2 + 3 + 1);
    RunFrames(1);
    EXPECT_TRUE(Garden().AllFlowers().empty());
    EXPECT_FALSE(Views().HasEntity({1, 1}));
    EXPECT_TRUE(view);
    RunSeconds(3);
    EXPECT_FALSE(view);
}

// A tap collects what waits and asks for nothing more; the next asks for the flower's panel. The marker
// stands aside while a panel is open.
TEST_F(GardenViewTest, ATapCollectsOrAsksForThePanel) {
    Launch();
    const auto daisy = Sow("FLOWER_DAISY", {1, 1});
    RunFrames(2);
    StartWork(*daisy);
    Skip(11s);
    RunFrames(2);
    FlowerView& view = *Views().AllFlowers().at(daisy->EntityID());
    ASSERT_TRUE(daisy->IsAwaitingRewardCollection());
    EXPECT_TRUE(view.Marker()->Holder().IsActive());

    Views().ActiveEntityStatusPanel = Handle<Component>(&view);
    RunFrames(1);
    EXPECT_FALSE(view.Marker()->Holder().IsActive());
    Views().EntityStatusPanelClosed();
    RunFrames(1);
    EXPECT_TRUE(view.Marker()->Holder().IsActive());

    int asked = 0;
    const Subscription listening = Views().OnEntityStatusPanelRequested.Subscribe([&] { ++asked; });
    view.HandleTap();
    EXPECT_FALSE(daisy->IsAwaitingRewardCollection());
    EXPECT_EQ(daisy->CurrentStageProgressIndex(), 1);
    EXPECT_EQ(asked, 0);
    view.HandleTap();
    EXPECT_EQ(asked, 1);
}

// From the moment she lands, what the bee does shows over the flower, and the flower moves with it. The
// nectar of a collected harvest plays out whole, though the flower begins to sway meanwhile.
TEST_F(GardenViewTest, TheBeesWorkShowsOverTheFlower) {
    Launch();
    const auto daisy = Sow("FLOWER_DAISY", {1, 1});
    RunFrames(60);
    FlowerView& view = *Views().AllFlowers().at(daisy->EntityID());
    const Skeleton& reaction = *view.GetNode().FindNode("Reactions")->Find<Skeleton>();
    const Node& pivot = *view.GetNode().FindNode("Pivot");
    const auto showing = [&reaction]() -> std::string {
        const Clip* clip = reaction.CurrentClip();
        return clip && reaction.GetColor().a == 1 ? clip->name : "";
    };
    const BeeActionsDurations& durations = Services().config.beeActionsDurations;

    // A massage squeezes the flower on a round eased as a whole: 0.45 s in, it has hardly begun.
    StartWork(*daisy);
    ComponentOf<BeeViewManager>("BeeViews").AllBeeViews().at(BEATRICE)->CurrentPerformAction = "Massage";
    view.ChangePlantAnimation();
    RunSeconds(durations.NurtureAnimationsDelay() + 0.45);
    EXPECT_EQ(showing(), "Nurturing_Massage");
    EXPECT_NEAR(pivot.Scale().y, 1.029f, 0.01f);

    Skip(11s);
    daisy->CollectRewards();
    Work(*daisy);  // into flower, which the discovery shows
    for (int frame = 0; frame < 600 && showing() != "Harvesting_Nectar"; ++frame) RunFrames(1);
    RunSeconds(1);
    EXPECT_EQ(showing(), "Harvesting_Nectar");
    RunSeconds(10);
    ASSERT_FALSE(view.IsDiscoveryPlaying());

    struct Stage {
        const char* reaction;
        float delay;
    };
    for (const Stage& stage : {Stage{"Harvesting_Pollen", durations.HarvestAnimationsDelay()},
                               Stage{"Clearing_Dirt", durations.NurtureAnimationsDelay()}}) {
        SCOPED_TRACE(stage.reaction);
        if (std::string_view(stage.reaction) == "Clearing_Dirt") Work(*daisy, 2);  // the last two harvests
        StartWork(*daisy);
        RunSeconds(stage.delay + 0.3);
        EXPECT_EQ(showing(), stage.reaction);
        EXPECT_GT(std::max(pivot.Scale().x, pivot.Scale().y), 1.01f);
        Skip(11s);
        daisy->CollectRewards();
        RunFrames(1);
    }
}

// A tap hard on a collection, which opens the panel, lets the collection's pop finish: the seedling still
// takes its next picture, with the collection's sound.
TEST_F(GardenViewTest, ATapRightAfterACollectionLetsItsPopFinish) {
    AddData("FlowerData", R"({"ID": "FLOWER_001", "Name": "Daisy", "Rarity": "COMMON", "Group": "FLOWER",
                             "NurtureSteps": 2, "NurtureCooldown": 10, "NectarPerHarvest": 2, "NumHarvests": 3,
                             "PetalsDropped": 4})");
    std::vector<std::string> sounds;
    const Subscription soundLog =
        engine.Mixer().OnStarted.Subscribe([&](const std::string& path) { sounds.push_back(path); });
    Launch();
    const auto daisy = Sow("FLOWER_001", {1, 1});
    RunFrames(60);
    FlowerView& view = *Views().AllFlowers().at(daisy->EntityID());
    StartWork(*daisy);
    Skip(11s);
    RunFrames(2);
    ASSERT_EQ(view.PlantImage().GetSprite()->address, "Assets/Sprites/Flowers/FLOWER_001/grow_1.png");

    view.HandleTap();
    RunFrames(2);
    view.HandleTap();
    ASSERT_TRUE(Views().ActiveEntityStatusPanel);
    RunSeconds(1);
    EXPECT_THAT(sounds, testing::Contains("event:/SFX/CollectRewards"));
    EXPECT_EQ(view.PlantImage().GetSprite()->address, "Assets/Sprites/Flowers/FLOWER_001/grow_2.png");
}

// A new flower's marker is placed for the picture it grows into, not for where its growth has got to. Only
// a marker over something to collect shows an icon, fitted to its box; every marker's base is half a unit.
TEST_F(GardenViewTest, TheMarkerStandsOverTheGrownPictureAndShowsAnIconOnlyOverWhatWaits) {
    Launch();
    const auto daisy = Sow("FLOWER_DAISY", {1, 1});
    RunFrames(60);
    FlowerView& view = *Views().AllFlowers().at(daisy->EntityID());
    EntityActionMarker& marker = *view.Marker();
    const Sprite& picture = *view.PlantImage().GetSprite();
    const float height = picture.WorldRect().Size().y;
    EXPECT_NEAR(marker.GetNode().LocalPosition().y, (height - picture.pivot.y * height) * 0.95f + 0.25f,
                1e-4);

    const auto part = [&marker](std::string_view name) -> SpriteRenderer& {
        return *marker.GetNode().FindNode(name)->Get<SpriteRenderer>();
    };
    ASSERT_TRUE(marker.Holder().IsActive());
    EXPECT_TRUE(part("DoAction").GetNode().IsActive());
    EXPECT_FALSE(part("Icon").GetNode().IsActive());

    StartWork(*daisy);
    Skip(11s);
    RunFrames(3);
    ASSERT_TRUE(marker.Holder().IsActive());
    EXPECT_TRUE(part("Collect").GetNode().IsShown());
    EXPECT_FALSE(part("DoAction").GetNode().IsActive());
    EXPECT_NEAR(part("Collect").GetSprite()->WorldRect().Size().y * marker.GetNode().Scale().y,
                EntityActionMarker::MARKER_BASE_HEIGHT, 1e-4);
    const SpriteRenderer& icon = part("Icon");
    ASSERT_TRUE(icon.GetNode().IsShown());
    const glm::vec2 iconSize = icon.GetSprite()->WorldRect().Size();
    EXPECT_NEAR(icon.GetNode().Scale().x,
                std::min(EntityActionMarker::MARKER_ICON_WIDTH / iconSize.x,
                         EntityActionMarker::MARKER_ICON_HEIGHT / iconSize.y),
                1e-4);
}

// A flower answers where its picture and mound are, so the foot of the flower behind it is that flower's.
TEST_F(GardenViewTest, AFlowerIsTappedWhereItsPictureStands) {
    Launch();
    const auto front = Sow("FLOWER_DAISY", {0, 0});
    const auto behind = Sow("FLOWER_DAISY", {1, 1});
    RunFrames(60);  // grown in
    std::vector<std::string> asked;
    const Subscription listening = Views().OnEntityStatusPanelRequested.Subscribe(
        [&](ProgressableEntityView& view) { asked.push_back(view.Entity()->EntityID()); });
    const auto tapAt = [this](glm::vec2 world) {
        Tap(Services().gameCore.MainCameraController()->WorldToScreenPoint(world));
        RunFrames(1);
        if (auto* panel = dynamic_cast<EntityStatusPanel*>(Views().ActiveEntityStatusPanel.Get()))
            panel->OnCloseRequested();
        RunFrames(1);
    };
    const Rect picture = Views().AllFlowers().at(front->EntityID())->PlantImage().WorldBounds();
    const glm::vec2 top{picture.Centre().x, picture.max.y};

    tapAt(top - glm::vec2(0, 0.05f));
    tapAt(top + glm::vec2(0, 0.05f));
    EXPECT_THAT(asked, testing::ElementsAre(front->EntityID(), behind->EntityID()));
}

// A seedling stands lower than the obstacle in front of it reaches up: each is found on its own cell's
// middle.
TEST_F(GardenViewTest, ASeedlingBehindAnObstacleIsFoundOnItsOwnCell) {
    Launch();
    const auto seedling = Sow("FLOWER_DAISY", {1, 1});
    const auto grass = Services().mineFactory.Create("MINE_GRASS", {0, 0});
    RunFrames(60);
    const Node& seedlingView = Views().AllFlowers().at(seedling->EntityID())->GetNode();
    const Node& grassView = Views().AllMines().at(grass->EntityID())->GetNode();
    ASSERT_GT(seedlingView.Position().y, grassView.Position().y) << "the seedling stands behind";
    const auto hitAt = [this](const Node& view) {
        return engine.Pointers().HitTest(
            Services().gameCore.MainCameraController()->WorldToScreenPoint(view.Position()));
    };
    EXPECT_EQ(hitAt(seedlingView), &seedlingView);
    EXPECT_EQ(hitAt(grassView), &grassView);
}

// Under a worked flower: a leaf for each nurture of its stage, grey until done; then the nectar still to
// come, with a divider where each harvest will leave it.
TEST_F(GardenViewTest, TheProgressLabelCountsNurturesAndThenTheNectarStillToCome) {
    Launch();
    const auto daisy = Sow("FLOWER_DAISY", {1, 1});
    RunFrames(2);
    Work(*daisy);
    RunFrames(2);
    const InWorldProgressLabel& label = Views().AllFlowers().at(daisy->EntityID())->ProgressLabel();
    EXPECT_TRUE(label.ShowsMarker());
    EXPECT_FALSE(label.Bar().GetNode().IsActive());
    std::vector<Color> leaves;
    for (const Node* step : label.SeedlingBar().GetNode().Children())
        leaves.push_back(step->Find<Image>()->GetColor());
    EXPECT_THAT(leaves,
                testing::ElementsAre(testing::Ne(SeedlingProgressBar::UNDONE), SeedlingProgressBar::UNDONE));

    Work(*daisy, 2);  // the second nurture and the first of three harvests
    RunFrames(2);
    ASSERT_TRUE(label.Bar().GetNode().IsActive());
    EXPECT_FALSE(label.SeedlingBar().GetNode().IsActive());
    // 12 nectar in all: 2 taken, the next harvest takes 4 more, and 6 will be left after it.
    Node& track = *label.GetNode().FindNode("Track");
    const float least = track.Size().y / track.Size().x;
    const auto at = [least](float nectar) { return least + (1 - least) * nectar / 12; };
    EXPECT_NEAR(track.FindNode("SubBG")->AnchorMax().x, at(10), 1e-4);
    EXPECT_NEAR(track.FindNode("SubFG")->AnchorMax().x, at(6), 1e-4);
    std::vector<float> dividers;
    for (const Node* divider : track.FindNode("Dividers")->Children())
        dividers.push_back(divider->AnchorMin().x);
    EXPECT_THAT(dividers,
                testing::ElementsAre(testing::FloatNear(at(10), 1e-4), testing::FloatNear(at(6), 1e-4)));
}

// A preset flower's tile that leaves nothing says so; one that leaves an object that cannot plant is an
// error.
TEST_F(GardenViewTest, APresetFlowerTileMustLeaveItsPlanter) {
    assets.Write("Templates/NoPlanter.xml", R"(<Template><Node name="NoPlanter"/></Template>)");
    Launch();
    TakeLogged(LogType::Warning);
    Open(R"(<TileLayer id="Presets" shape="diamond">
              <tile key="d" name="Bare" properties="flowerID=FLOWER_DAISY"/>
              <tile key="e" name="Wrong" template="NoPlanter" properties="flowerID=FLOWER_DAISY"/>
              d e
            </TileLayer>
            <Node><GridView tileLayer="#Presets"/></Node>)",
         "Presets");
    EXPECT_THAT(TakeLogged(LogType::Warning),
                testing::Contains(testing::HasSubstr("flower tile at (0, 0) failed to create its object")));
    EXPECT_THAT(
        TakeLogged(LogType::Exception),
        testing::ElementsAre(testing::HasSubstr("(1, 0) made an object without a FlowerViewCreator")));
}

class StillBeeTest : public GardenViewTest {
protected:
    StillBeeTest() : GardenViewTest(false) {}
    BeeAI& BeeOf(const std::string& id) {
        return ComponentOf<BeeViewManager>("BeeViews").AllBeeViews().at(id)->AI();
    }
};

// A bee whose behaviour has run no phase yet has nothing to run again when the game comes back.
TEST_F(StillBeeTest, ComesBackFromTheBackgroundBeforeAnyPhase) {
    Launch();
    RunFrames(2);
    ASSERT_TRUE(BeeOf(BEATRICE).CurrentSubAction().empty());
    engine.SetPaused(true);
    engine.SetPaused(false);
    RunFrames(3);
    EXPECT_TRUE(BeeOf(BEATRICE).CurrentSubAction().empty());
}

// She joins her flight where the time spent says, after a load or a return.
TEST_F(StillBeeTest, PlansAFlightAlreadyUnderWay) {
    Launch();
    struct Case {
        TimeSpan spent;
        float travel, perform, returning;
    };
    for (const Case& c : {Case{0s, 1, 9, 1}, Case{5s, 0, 5, 1}, Case{9s + 500ms, 0, 0.5f, 0.5f}}) {
        SCOPED_TRACE(c.spent.count());
        const auto daisy = Sow("FLOWER_DAISY", {1, 1});
        RunFrames(2);
        StartWork(*daisy);
        device.clock.Advance(c.spent);
        engine.SetPaused(true);
        engine.SetPaused(false);
        RunFrames(1);
        const BeeAI& bee = BeeOf(BEATRICE);
        EXPECT_EQ(bee.CurrDesiredAction(), BeeAI::DesiredAction::Nurture);
        EXPECT_NEAR(bee.TravelDuration, c.travel, 0.05);
        EXPECT_NEAR(bee.PerformDuration, c.perform, 0.05);
        EXPECT_NEAR(bee.ReturnDuration, c.returning, 0.05);
        Bees().ClearTask(Bees().GetBee(BEATRICE));
        Garden().Destroy(daisy->EntityID());
        RunFrames(2);
    }
}

// A pastime keeps the time that her last task had taken when it was planned: an opening clip shorter than
// that is passed over.
TEST_F(StillBeeTest, APastimeKeepsTheTimeSpentOnHerLastTask) {
    assets.Write("Config/BeeAnimations.json", R"({"ForageStart": ["Massage"], "ForageTravel": ["Fly"]})");
    Launch();
    RunFrames(2);
    BeeAI& bee = BeeOf(BEATRICE);
    bee.IdleActionItemForage();
    EXPECT_GT(bee.ActionStartDuration, 0) << "nothing spent yet";

    const auto daisy = Sow("FLOWER_DAISY", {1, 1});
    RunFrames(2);
    StartWork(*daisy);
    device.clock.Advance(5s);
    engine.SetPaused(true);
    engine.SetPaused(false);
    RunFrames(1);
    Bees().ClearTask(Bees().GetBee(BEATRICE));
    RunFrames(1);
    bee.IdleActionItemForage();
    EXPECT_EQ(bee.ActionStartDuration, 0);
}

// A forage takes her off past the garden's left edge and home to the hive itself, not to its door.
TEST_F(StillBeeTest, ForagesOffTheGardenAndComesHomeToTheHive) {
    Launch();
    RunFrames(2);
    BeeAI& bee = BeeOf(BEATRICE);
    bee.IdleActionItemForage();
    EXPECT_EQ(bee.CurrIdleAction(), BeeAI::IdleAction::IdleForage);
    EXPECT_EQ(bee.PositionToTravelTo, glm::vec2(-10, 0));
    EXPECT_EQ(bee.PositionToReturnTo, ComponentOf<SpriteRenderer>("Hive").GetNode().Position());
    EXPECT_EQ(std::tuple(bee.TravelDuration, bee.PerformDuration, bee.ReturnDuration),
              std::tuple(2.0f, 3.0f, 3.0f));
}

}  // namespace
}  // namespace Quillmere
