/*
 * Starts the game with a camera scene of the fixture's own, works it through simulated fingers,
 * wheel notches, scene changes and routines, and checks the position and zoom it comes to. The
 * constructor writes the scenes and their collection, LaunchAt adds the core scene and a save at
 * the wanted level, and the helpers then act and run the frames that follow. A test that needs
 * other data has to write it before LaunchAt. A smaller zoom is a closer view: 1 shows 10.8 units
 * of height, 0.5 shows 5.4.
 */
#include "core/items/CurrencyType.h"
#include "engine/input/PointerRouter.h"
#include "shell/camera/CameraController.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using enum FingerInput::Phase;

// The centre of a 1920 by 1080 screen, in pixels. The two points below it are in world units.
constexpr glm::vec2 MIDDLE{960, 540};
// GARDEN and LOCKED repeat gardenCameraPosition and gardenCameraLockPosition from the scene in
// LaunchAt, and have to change with them.
constexpr glm::vec2 GARDEN{1, 2};
constexpr glm::vec2 LOCKED{-1, 0};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    // The slack is there because a damped movement only comes close to its target. At the garden's
    // zoom 0.01 units are two pixels.
    return glm::distance(arg, glm::vec2(x, y)) < 0.01f;
}

// Lets a test pass a whole point where the matcher above wants two numbers.
auto IsAt(glm::vec2 point) {
    return IsAt(point.x, point.y);
}

// Hands its fingers to the camera, as the things that stand in a scene do.
struct Statue final : Component, IPressListener {
    // Not owned. It is null until Init has taken it from the main camera's controller, so no press
    // may come before that.
    CameraInputHandler* panner = nullptr;

    void Init(GameCore& gameCore) { panner = &gameCore.MainCameraController()->CameraInputHandler(); }
    void OnPointerDown(Pointer& pointer) override { panner->GrabInProgressDrag(pointer); }
    // The press landed on the statue, so the release comes here too and has to be passed on to end
    // the drag.
    void OnPointerUp(Pointer& pointer) override { panner->DragEnded(pointer); }
};

// Every scene is 40 by 20 units round the origin. At the garden's zoom of 0.5 a unit is 200 pixels.
class CameraControllerTest : public GameTest {
protected:
    CameraControllerTest() {
        // Has to be registered before a layout with a Statue element is opened.
        engine.Components().AddBehaviours<Statue>();
        // The landing scene is only listed here; the loop below both lists the other scenes and
        // writes a layout for them.
        std::vector<std::string> entries{
            R"({"SceneName": "LandingScene", "SceneReference": "LandingScene", "IsFoundationScene": true})"};
        for (const char* name : {"GardenScene", "OverworldScene", "HiveScene", "HiveWorkshop", "Glade"}) {
            WriteScene(name,
                       "<Node id='bounds'><WorldBounds size='40 20'/>"
                       "<PlaceholderGameSceneAssistant cameraBounds='#bounds'/></Node>");
            // The doubled braces are fmt's escape for single ones in the JSON; {0} puts the name
            // in twice.
            entries.push_back(fmt::format(
                R"({{"SceneName": "{0}", "SceneReference": "{0}", "IsFoundationScene": true}})", name));
        }
        assets.Write("Config/SceneCollection.json",
                     fmt::format(R"({{"GameWorldScenes": [{}], "ModalDialogScenes": [
            {{"SceneName": "LevelUpModalDialog", "SceneReference": "Dialogs/LevelUpModalDialog"}}]}})",
                                 fmt::join(entries, ",")));
    }

    // The settings go in as extra attributes of the CameraController element. Passing some
    // replaces the default, so a test that still wants the zoom of 0.5 has to repeat it.
    void LaunchAt(int level, std::string_view settings = "gardenCameraZoom='0.5'") {
        WriteScene(CORE_SCENE_NAME, fmt::format(R"(
            <GameCoreView mainCameraController='#eye' gameLoadingCanvas='#loading'/>
            <Node name='GenericParent'/><Node id='loading'/>
            <Camera id='eye' orthographicSize='5.4'>
              <CameraController minZoom='0.2' maxZoom='3' gardenCameraPosition='1 2' gardenCameraLockPosition='-1 0'
                                gardenCameraLockZoom='0.25' hiveCameraPosition='3 1' overworldCameraPosition='4 -2' {}/>
              <Node name='Background'><BackgroundCollider/><CameraInputHandler/></Node>
            </Camera>)",
                                                settings));
        // The scene and the save must both be in place before Launch, which starts the game from
        // them.
        WriteSave(SaveWith(level));
        Launch();
    }

    CameraController& Controller() { return *Services().gameCore.MainCameraController(); }
    glm::vec2 Position() { return Controller().GetNode().Position(); }
    float Zoom() { return Controller().CurrentZoom(); }
    // Whatever lies over the background takes the hit at the middle of the screen, so a hit on
    // another node, or on none, counts as blocked.
    bool IsBlocked() { return engine.Pointers().HitTest(MIDDLE) != &NodeNamed("Background"); }

    void GoTo(std::string_view scene) {
        Services().sceneLoader.NavigateToSceneAsync(scene);
        RunFrames(1);
    }
    // The whole distance is covered in a single move, and the second afterwards lets the damping
    // finish, so the result can be compared with a fixed point.
    void Drag(glm::vec2 by, int finger = 0) {
        Touch(Down, MIDDLE, finger);
        Touch(Move, MIDDLE + by, finger);
        Touch(Up, MIDDLE + by, finger);
        RunSeconds(1);
    }
    // One finger stays in the middle; the other moves through these distances from it.
    void Pinch(std::vector<float> spans) {
        // The list must not be empty, as its first span places the second finger. The loop then
        // repeats that span, so the first move changes nothing.
        Touch(Down, MIDDLE, 0);
        Touch(Down, MIDDLE + glm::vec2(spans.front(), 0), 1);
        for (const float span : spans) Touch(Move, MIDDLE + glm::vec2(span, 0), 1);
        engine.Pointers().LiftAll();
        RunSeconds(1);
    }
    // Positive notches zoom in and so lower the zoom; negative ones raise it.
    void Wheel(float notches) {
        engine.Pointers().Push(WheelInput{MIDDLE, notches});
        RunFrames(1);
    }
    // Ten points are one level in the saves these tests start from.
    void LevelUp() { Services().inventory.AddAmount(CurrencyType::XP, 10); }

    // Two opposite corners are enough, since the view and the bounds are both upright rectangles.
    // The extra 0.001 allows for rounding when the view exactly fills the bounds.
    void ExpectViewInBounds() {
        const Rect bounds = Rect::Around({}, {40.001f, 20.001f});
        EXPECT_TRUE(bounds.Contains(Controller().ScreenToWorldPoint({0, 0})));
        EXPECT_TRUE(bounds.Contains(Controller().ScreenToWorldPoint(engine.GetScreen().size)));
    }
};

// In the garden the lock holds against a drag, a pinch and the wheel alike. In the hive a drag
// still does nothing, but a pinch to twice the span halves the zoom from 0.8 to 0.4.
TEST_F(CameraControllerTest, BelowLevelFourOnlyAPinchOutsideTheGardenMovesTheView) {
    LaunchAt(3);
    Drag({200, 0});
    Pinch({100, 200});
    Wheel(1);
    EXPECT_THAT(Position(), IsAt(LOCKED));
    EXPECT_FLOAT_EQ(Zoom(), 0.25f);

    GoTo("HiveScene");
    Drag({200, 0});
    EXPECT_THAT(Position(), IsAt(3, 1));
    Pinch({100, 200});
    EXPECT_FLOAT_EQ(Zoom(), 0.4f);
}

TEST_F(CameraControllerTest, TheGardenIsInPlaceFromItsFirstFrame) {
    LaunchAt(5);
    EXPECT_THAT(Position(), IsAt(GARDEN));
    // Moves the view away from its default, so that finding it there after the restart means
    // something.
    Drag({400, 0});
    Wheel(2);

    Services().gameCore.RestartGame();
    RunFrames(1);
    // Stops at the first frame that has the garden scene, because a view that jumps into place a
    // frame later would go unnoticed after a longer wait. The limit of 20 keeps a failed load from
    // looping for ever.
    for (int frame = 0; frame < 20 && !engine.Scenes().FindScene("GardenScene"); ++frame) RunFrames(1);
    EXPECT_THAT(Position(), IsAt(GARDEN));
    // Asks the camera itself and not the controller, to see that the zoom was applied: 5.4 * 0.5 =
    // 2.7.
    EXPECT_FLOAT_EQ(Controller().MainCamera().OrthographicSize(), 2.7f);
}

TEST_F(CameraControllerTest, TheGroundFollowsOneFingerAndIgnoresAThird) {
    LaunchAt(4);
    int taps = 0;
    // The returned subscription is kept in a variable so that it lasts as long as the test.
    const auto listening = Services().eventBus.AddListener(GlobalEventType::BackgroundTap, [&] { ++taps; });
    Drag({200, -10});
    // At 200 pixels to the unit the finger moves the ground by (1, -0.05), so the view goes the
    // other way, from (1, 2) to (0, 2.05).
    EXPECT_THAT(Position(), IsAt(0, 2.05f));
    Drag({200, 0}, 2);
    EXPECT_THAT(Position(), IsAt(0, 2.05f));
    // The third finger does not pan, yet its press still counts as a tap on the background, and so
    // does a press that turns into a drag.
    EXPECT_EQ(taps, 2);
}

TEST_F(CameraControllerTest, AHandedOverFingerPansAndCannotStick) {
    LaunchAt(4);
    // The statue stands at the garden's camera position, which puts it under the middle of the
    // screen, where it takes the press before the background.
    Open("<Node x='1' y='2'><CircleCollider/><Statue/></Node>");
    Touch(Down, MIDDLE);
    Touch(Move, MIDDLE + glm::vec2(20, 0));
    Touch(Move, MIDDLE + glm::vec2(220, 0));
    Touch(Up, MIDDLE + glm::vec2(220, 0));
    EXPECT_FALSE(Controller().CameraInputHandler().IsAnyTouchActive());
    RunSeconds(1);
    // The full 220 pixels would give 1 - 1.1 = -0.1, and 200 without the first small move give 0.
    // The tolerance accepts both.
    EXPECT_NEAR(Position().x, 0, 0.11f);
}

TEST_F(CameraControllerTest, PinchAndWheelZoomWithinTheLimitsExceptInTheWorkshop) {
    LaunchAt(4);
    // The span doubles from 200 to 400 pixels, so the zoom halves from 0.5 to 0.25.
    Pinch({200, 400});
    EXPECT_FLOAT_EQ(Zoom(), 0.25f);
    EXPECT_THAT(Position(), IsAt(0.5f, 2));
    // Each step starts or ends with both fingers on one spot. A span of zero gives no ratio to
    // zoom by, so the zoom has to stay as it is.
    Pinch({0, 100, 0, 0, 50});
    EXPECT_FLOAT_EQ(Zoom(), 0.25f);
    Wheel(-1);
    EXPECT_GT(Zoom(), 0.25f);
    // Far more than the range allows, so the zoom stops at minZoom.
    Wheel(1000);
    EXPECT_FLOAT_EQ(Zoom(), 0.2f);

    GoTo("HiveWorkshop");
    const float zoom = Zoom();
    Wheel(1);
    // With two fingers down, one travels 540 pixels and the other lifts. The workshop ignores the
    // pinch, and the distance covered during it must not turn into a pan once a single finger is
    // left.
    Touch(Down, MIDDLE, 0);
    Touch(Down, {100, 100}, 1);
    Touch(Move, {1500, 540}, 0);
    Touch(Up, {100, 100}, 1);
    RunSeconds(1);
    EXPECT_EQ(Zoom(), zoom);
    EXPECT_THAT(Position(), IsAt(0, 0)) << "the finger that stays must not catch up";
}

TEST_F(CameraControllerTest, TheViewStaysInBoundsThroughZoomingAndResizing) {
    LaunchAt(4);
    Controller().SnapToPoint({100, -100});
    // At a zoom of 0.5 the view reaches 4.8 units to each side and 2.7 up and down, so its centre
    // stops at (15.2, -7.3).
    EXPECT_THAT(Position(), IsAt(20 - 4.8f, -10 + 2.7f));
    for (const float notches : {-2.0f, -1000.0f}) {
        Wheel(notches);
        ExpectViewInBounds();
    }
    // The zoom is at its largest when the screen changes. At 3200 by 720 a view 20 units high
    // would be almost 89 wide, more than the bounds' 40, so a resize has to bring it in again.
    for (const glm::vec2 size : {glm::vec2(3200, 720), {1024, 768}}) {
        engine.SetScreen({size});
        RunFrames(1);
        ExpectViewInBounds();
    }
}

// The garden keeps its height on every screen; the hive, whose bounds ask for it, keeps the width it has on
// 16:9 wherever the screen is narrower.
TEST_F(CameraControllerTest, ANarrowScreenKeepsTheWidthOnlyWhereTheBoundsAskForIt) {
    // Replaces the hive layout from the constructor, and so has to come before the launch.
    WriteScene("HiveScene",
               "<Node id='bounds'><WorldBounds size='40 20' keepWidth='true'/>"
               "<PlaceholderGameSceneAssistant cameraBounds='#bounds'/></Node>");
    LaunchAt(5);
    const auto seen = [&] {
        return Controller().ScreenToWorldPoint(engine.GetScreen().size) -
               Controller().ScreenToWorldPoint({0, 0});
    };
    struct Case {
        glm::vec2 screen;
        glm::vec2 garden, hive;  // the world seen, in units
    };
    // Twice the orthographic size times the zoom: 5.4 units for the garden and 8.64 for the hive.
    constexpr float GARDEN_HEIGHT = 2 * 5.4f * 0.5f, HIVE_HEIGHT = 2 * 5.4f * 0.8f;
    for (const Case& each : {
             // At 4:3 the hive keeps its width of 8.64 * 16 / 9 = 15.36 units, which makes it
             // 15.36 * 3 / 4 = 11.52 high. The garden keeps its 5.4 and shows only 7.2 across.
             Case{{1920, 1080}, {GARDEN_HEIGHT * 16 / 9, GARDEN_HEIGHT}, {HIVE_HEIGHT * 16 / 9, HIVE_HEIGHT}},
             Case{{1024, 768},
                  {GARDEN_HEIGHT * 4 / 3, GARDEN_HEIGHT},
                  {HIVE_HEIGHT * 16 / 9, HIVE_HEIGHT * 4 / 3}},
             Case{{1600, 720}, {GARDEN_HEIGHT * 20 / 9, GARDEN_HEIGHT}, {HIVE_HEIGHT * 20 / 9, HIVE_HEIGHT}},
         }) {
        SCOPED_TRACE(fmt::format("{}x{}", each.screen.x, each.screen.y));
        engine.SetScreen({each.screen});
        GoTo("GardenScene");
        RunFrames(1);
        EXPECT_THAT(seen(), IsAt(each.garden));
        GoTo("HiveScene");
        RunFrames(1);
        EXPECT_THAT(seen(), IsAt(each.hive));
        EXPECT_FLOAT_EQ(Zoom(), 0.8f) << "the zoom is the 16:9 view's, so pinching keeps its limits";
    }
}

TEST_F(CameraControllerTest, AStretchyCameraSpringsBack) {
    LaunchAt(4, "gardenCameraZoom='0.5' cameraStretchy='true'");
    // The edge for the view's centre is 20 - 4.8 = 15.2. A stretchy camera may be pulled 2 units
    // past it and stays there until the tap lets go.
    Controller().PanByVector({100, 0}, true);
    RunSeconds(1);
    EXPECT_THAT(Position(), IsAt(15.2f + 2, 2));
    Tap(MIDDLE);
    RunSeconds(1);
    EXPECT_THAT(Position(), IsAt(15.2f, 2));
}

TEST_F(CameraControllerTest, ScenesButTheHiveReopenAsTheyWereLeft) {
    LaunchAt(4);
    Controller().SnapToPoint({5, 5});
    // The delta is a factor, so 0.5 becomes 0.25.
    Controller().ZoomByDelta(0.5f);

    // The map is overtaken before it shows, and must not inherit the garden's view.
    Services().sceneLoader.NavigateToSceneAsync("OverworldScene");
    // No frame has run since the request, so the camera has nothing of the new scene yet.
    EXPECT_FALSE(Controller().HasAppliedSceneCameraSettings());
    GoTo("HiveScene");
    EXPECT_TRUE(Controller().HasAppliedSceneCameraSettings());
    // A view the hive must forget: the visits below expect its default of (3, 1).
    Controller().SnapToPoint({-3, -3});

    // The map was asked for but never shown, so it opens at its own default. The garden alone
    // comes back as it was left.
    const std::tuple<const char*, glm::vec2, float> visits[] = {{"Glade", {0, 0}, 0.8f},
                                                                {"HiveScene", {3, 1}, 0.8f},
                                                                {"OverworldScene", {4, -2}, 0.7f},
                                                                {"GardenScene", {5, 5}, 0.25f}};
    for (const auto& [scene, position, zoom] : visits) {
        GoTo(scene);
        EXPECT_THAT(Position(), IsAt(position)) << scene;
        EXPECT_FLOAT_EQ(Zoom(), zoom) << scene;
    }
}

TEST_F(CameraControllerTest, DuringTheTutorialEverySceneReopensAtItsDefault) {
    // Has to come before the launch.
    KeepTutorial();
    LaunchAt(4);
    Controller().SnapToPoint({5, 5});
    GoTo("OverworldScene");
    GoTo("GardenScene");
    EXPECT_THAT(Position(), IsAt(GARDEN));
}

TEST_F(CameraControllerTest, AWaitedPanEndsOnArrivalOrWhenThePlayerTakesOver) {
    LaunchAt(4);
    int panningEvents = 0;
    Controller().Listen(Controller().OnPanningStarted, [&] { ++panningEvents; });
    Controller().Listen(Controller().OnPanningFinished, [&] { ++panningEvents; });
    // The target lies outside the bounds, so the pan heads for the nearest place the view can
    // reach, 15.2 at this zoom.
    RoutineHandle pan = Controller().StartRoutine(Controller().AutoPanToPoint({100, 2}));
    RunSeconds(0.5);
    EXPECT_TRUE(pan.IsRunning());
    // The zoom doubles to 1, the view reaches 9.6 units to each side, and the edge moves in to
    // 10.4. A pan still waiting to reach 15.2 would never end.
    Controller().ZoomByDelta(2);  // the first target is now out of reach
    RunSeconds(2);
    EXPECT_FALSE(pan.IsRunning());
    EXPECT_THAT(Position(), IsAt(20 - 9.6f, 2));

    pan = Controller().StartRoutine(Controller().AutoPanToPoint({-10, 0}));
    // The touch ends the wait and not the movement: the routine stops, and the view still arrives
    // at the point.
    Touch(Down, MIDDLE);
    RunFrames(2);
    EXPECT_FALSE(pan.IsRunning());
    RunSeconds(0.5);
    EXPECT_THAT(Position(), IsAt(-10, 0)) << "the quick damping is back";
    EXPECT_EQ(panningEvents, 0) << "only the zoom-out that opens the garden raises them";
}

TEST_F(CameraControllerTest, APinchOrTheNextSequenceEndsAZoomSequence) {
    LaunchAt(4);
    CameraInputHandler& input = Controller().CameraInputHandler();
    // Both sequences are started before a frame runs, and starting the second ends the first at
    // once.
    const RoutineHandle first = input.CameraPanSequence(0.2f, 2);
    const RoutineHandle second = input.CameraPanSequence(1.5f, 2);
    EXPECT_FALSE(first.IsRunning());
    RunSeconds(1);
    // The span does not change, so the pinch has no zoom of its own to add and only ends the
    // sequence.
    Pinch({100});
    EXPECT_FALSE(second.IsRunning());
    // Halfway through the two seconds from 0.5 to 1.5 the zoom is 1. Had the sequence gone on
    // during the pinch's own second, it would be 1.5.
    EXPECT_NEAR(Zoom(), 1, 0.03f);
}

TEST_F(CameraControllerTest, LevelFourZoomsOutOnceItsDialogIsClosedEvenToAnImpossibleZoom) {
    // A zoom of 9 is above maxZoom and above what the bounds allow. The view can be 20 units high
    // at most, which is a zoom of 10 / 5.4, about 1.85.
    LaunchAt(3, "gardenCameraZoom='9'");
    std::string events;
    Controller().Listen(Controller().OnPanningStarted, [&] { events += '('; });
    Controller().Listen(Controller().OnPanningFinished, [&] { events += ')'; });
    LevelUp();
    // However long the level-up dialog stays open, the zoom-out does not begin.
    RunSeconds(5);
    EXPECT_EQ(events, "");

    AnswerDialog();
    RunSeconds(1.5);
    EXPECT_TRUE(Controller().Level4ZoomOutAnimationPlaying());
    EXPECT_TRUE(IsBlocked());
    // A level gained during the zoom-out brings a dialog too, but it is held back until the camera
    // is done, and is answered further down.
    LevelUp();
    EXPECT_FALSE(ShownDialog());

    RunSeconds(8);
    EXPECT_EQ(events, "()");
    EXPECT_FLOAT_EQ(Zoom(), 10 / 5.4f);
    AnswerDialog();
    RunSeconds(1);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(CameraControllerTest, TheZoomOutWaitsForAFlowersDiscovery) {
    LaunchAt(3);
    // Set before the level is gained, so that closing the dialog finds the discovery already
    // playing.
    Services().gardenManager.FlowerDiscoveredAnimationPlaying = true;
    LevelUp();
    AnswerDialog();
    RunSeconds(3);
    EXPECT_FALSE(Controller().Level4ZoomOutAnimationPlaying());

    Services().gardenManager.FlowerDiscoveredAnimationPlaying = false;
    RunSeconds(1.5);
    EXPECT_TRUE(Controller().Level4ZoomOutAnimationPlaying());
}

TEST_F(CameraControllerTest, ARestartDuringTheZoomOutLeavesNothingHeld) {
    LaunchAt(3);
    LevelUp();
    AnswerDialog();
    RunSeconds(3.2);
    // An assertion, because the restart proves nothing unless it falls within the zoom-out.
    ASSERT_TRUE(Controller().Level4ZoomOutAnimationPlaying());

    Relaunch();
    RunSeconds(3);
    // The zoom-out holds dialogs back and blocks input. A hold carried over the restart would keep
    // later dialogs from showing.
    EXPECT_EQ(Services().modalDialogManager.StashedDialogsCount(), 0);
    EXPECT_FALSE(IsBlocked());
    EXPECT_THAT(Position(), IsAt(GARDEN));
    EXPECT_FLOAT_EQ(Zoom(), 0.5f);
}

}  // namespace
}  // namespace Quillmere
