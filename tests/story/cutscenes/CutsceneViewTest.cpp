/*
 * Plays scripts written by the tests through the shipped game's cutscene scene, and checks what is
 * on the stage, in the log and in the telemetry. Play writes a script into the assets and starts
 * it; the script then runs by itself until it waits, and TapScreen and RunSeconds carry it on. The
 * log is emptied by each look at it, so a check sees just what came since the last one. The final
 * test calls the ease lookup directly and needs no game.
 */
#include "core/wiring/GlobalLogicInstaller.h"
#include "engine/animation/Skeleton.h"
#include "engine/dialogue/DialogueRunner.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/cutscenes/view/CharacterObject.h"
#include "story/cutscenes/view/CustomCommands.h"
#include "story/cutscenes/view/FullCharacterObject.h"
#include "story/cutscenes/view/SpinePropObject.h"
#include "support/ShippedGameTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The shipped game, with a script of the test's own played as an overlay.
class CutsceneViewTest : public ShippedGameTest {
protected:
    CutsceneViewTest() {
        // With cutscenes disabled the manager only logs the ID it would have played, and there
        // would be no stage to look at.
        Cutscenes().SetCutscenesEnabled(true);
        watching.Listen(Cutscenes().OnCutsceneEnd, [this] { ++ends; });
    }

    CutsceneManager& Cutscenes() { return game.Services().cutsceneManager; }
    // Looked up anew on each call, because the scene goes when its cutscene ends; a reference kept
    // from one cutscene must not be used in the next.
    CustomCommands& View() { return ComponentOf<CustomCommands>("CutsceneCanvas"); }
    Text& Shown(std::string_view textNode) { return ComponentOf<Text>(textNode); }

    // Plays TEST, and lets it run to its first wait.
    void Play(const std::string& script, const std::string& id = "TEST", bool overlay = true) {
        assets.Write("Dialogue/Test.txt", "[TEST]\n" + script);
        Cutscenes().PlayCutscene(id, overlay);
        RunFrames(4);
    }
    // The wait after the tap is also the gap before the next one, and that gap decides whether two
    // taps count as a quick pair.
    void TapScreen(double thenSeconds = 0.05) {
        Tap("ContinueButton");
        RunSeconds(thenSeconds);
    }
    std::vector<std::string> TakeAnalytics() {
        std::vector<std::string> events;
        // Taking the events empties the device's list. Those not about cutscenes are dropped, and
        // the rest are joined with the value of their first parameter, as in
        // CutsceneStarted(TEST). An event of that kind without parameters would throw at at(0).
        for (const auto& [name, parameters] : std::exchange(device.telemetry.events, {})) {
            if (name.starts_with("Cutscene")) events.push_back(name + "(" + parameters.at(0).second + ")");
        }
        return events;
    }

    int ends = 0;
    Lifetime watching;
};

TEST_F(CutsceneViewTest, AMissingCutsceneRunsTheStandInThatNamesIt) {
    // Drops what the launch may have reported, so that the list compared below holds this
    // cutscene's events alone.
    device.telemetry.events.clear();
    Play("", "CUTSCENE_LOST");
    RunSeconds(2);
    EXPECT_THAT(Shown("NoticeText").PlainText(), HasSubstr("CUTSCENE_LOST"));
    for (int tap = 0; tap < 6 && Cutscenes().IsCutscenePlaying(); ++tap) TapScreen(1.5);
    EXPECT_FALSE(Cutscenes().IsCutscenePlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(TakeAnalytics(),
                ElementsAre("CutsceneStarted(CUTSCENE_LOST)", "CutsceneFinished(CUTSCENE_LOST)"));
    EXPECT_FALSE(game.Services().sceneLoader.IsSceneLoaded("CutsceneScene"));
}

TEST_F(CutsceneViewTest, WithoutTheStandInEitherTheCutsceneEndsAtOnce) {
    // An empty file takes the CutsceneNotFound node away, so neither the asked-for node nor its
    // replacement can be found.
    assets.Write("Dialogue/NotFound.txt", "");
    Play("", "CUTSCENE_LOST");
    RunSeconds(1);
    EXPECT_THAT(
        TakeLogged(LogType::Error),
        ElementsAre("There is no dialogue node CUTSCENE_LOST, nor CutsceneNotFound to stand in for it."));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Cutscenes().IsCutscenePlaying());
}

TEST_F(CutsceneViewTest, AMistakenStepIsReportedWithItsLineAndPassedOver) {
    Play(R"(> Dance
> MoveProp Seed ten 0 1
> SetSpeakingCharacter Narrator
Still here.)");
    EXPECT_THAT(TakeLogged(LogType::Error),
                ElementsAre("Assets/Dialogue/Test.txt:2: there is no command Dance",
                            "Assets/Dialogue/Test.txt:3: expected a number, not \"ten\""));
    RunSeconds(1);
    EXPECT_EQ(Shown("NarratorText").PlainText(), "Still here.");
}

TEST_F(CutsceneViewTest, ATapFinishesTheTypingAndTheNextOneTheLine) {
    Play(R"(> SetSpeakingCharacter Narrator
Fifty characters, typed in over exactly one second
Next.)");
    Text& text = Shown("NarratorText");
    // At 0.02 s a character about 25 of the 50 are out by now, well below the 40 allowed, so slow
    // frames do not upset the check.
    RunSeconds(0.5);
    EXPECT_LT(text.VisibleCharacters(), 40);
    EXPECT_FALSE(NodeNamed("ContinueMarker").IsActive());
    // Typing is still under way, so this tap only completes the line, and the marker shows that
    // the next one will leave it.
    TapScreen();
    EXPECT_EQ(text.VisibleCharacters(), 50);
    EXPECT_TRUE(NodeNamed("ContinueMarker").IsActive());
    // Time alone does not move the script on: a finished line stays until it is tapped away.
    RunSeconds(1);
    EXPECT_EQ(text.PlainText(), "Fifty characters, typed in over exactly one second");
    TapScreen();
    EXPECT_EQ(text.PlainText(), "Next.");

    // Left alone, a line has typed itself in after 0.02 s a character.
    Play(R"(> SetSpeakingCharacter Narrator
Fifty characters, typed in over exactly one second)");
    RunSeconds(1.1);
    EXPECT_TRUE(NodeNamed("ContinueMarker").IsActive());

    // Letters are counted, not the bytes that spell them: fifty letters in sixty-two bytes.
    Play(R"(> SetSpeakingCharacter Narrator
Crème brûlée, déjà vu, naïf façade — s’il te plaît)");
    RunSeconds(1.1);
    EXPECT_TRUE(NodeNamed("ContinueMarker").IsActive());
}

TEST_F(CutsceneViewTest, OnlyAQuickSecondTapOrOneWithNothingToFinishBringsUpTheSkipButton) {
    Play(R"(> SetSpeakingCharacter Narrator
One.
Two, which is rather longer than the first line is.
Three.
> MoveCamera 0 0 3 Linear true)");
    const Image& skip = ComponentOf<Image>("SkipImage");
    // One is typed in well before this is over, so the next tap has a line to leave and the button
    // stays faint.
    RunSeconds(3);
    EXPECT_FLOAT_EQ(skip.GetColor().a, CustomCommands::SKIP_BUTTON_FADE_AMOUNT);
    TapScreen(0.5);
    // Half a second after the last tap, some 25 of the second line's 51 characters are out. This
    // tap has typing to finish and comes too late to make a quick pair with the one before, so it
    // does not bring up the button.
    TapScreen(0.3);
    EXPECT_FLOAT_EQ(skip.GetColor().a, CustomCommands::SKIP_BUTTON_FADE_AMOUNT);
    // Only 0.3 s after the last tap, this one counts as the second of a quick pair. It leaves the
    // second line as well.
    TapScreen(0.2);
    EXPECT_GT(skip.GetColor().a, 0.5f);
    // Long enough for the button to fade back and for Three to be typed in, so the next tap just
    // ends that line and starts the camera.
    RunSeconds(3);
    TapScreen(0.2);
    EXPECT_FLOAT_EQ(skip.GetColor().a, CustomCommands::SKIP_BUTTON_FADE_AMOUNT);
    TapScreen(0.2);  // during the camera's move
    EXPECT_GT(skip.GetColor().a, 0.5f);
}

TEST_F(CutsceneViewTest, SkippingEndsEverythingUnderWayAndReportsOnce) {
    device.telemetry.events.clear();
    // The two moves of Seed overlap: the first is not waited for, and the second starts while the
    // first still has most of its 5 s to go. The skip thus meets moves under way, a script that is
    // waiting and a fade still to come.
    Play(R"(> RegisterProp Seed FlowerSeeds/FLOWER_001
> LoadPendingProps
> AddProp Seed
> MoveProp Seed 300 0 5 Linear false
> SetSpeakingCharacter Narrator
A line that is still being typed when the player has seen enough of it.
> MoveProp Seed 0 0 5 Linear true
> FadeToBlack true)");
    RunSeconds(0.3);
    EXPECT_FALSE(NodeNamed("ContinueMarker").IsActive());
    // The first of these taps completes the typing and the second leaves the line. They are 0.1 s
    // apart, a quick pair, so the skip button is up when it is needed below.
    TapScreen(0.1);
    TapScreen(1);
    // The script now waits for the prop to come back.
    EXPECT_EQ(Shown("NarratorText").PlainText(),
              "A line that is still being typed when the player has seen enough of it.");
    EXPECT_FALSE(NodeNamed("ContinueMarker").IsActive());
    Tap("SkipButton");
    // The move being waited for has about 4 s left, so the cutscene can be over after one second
    // only if the skip cuts it short.
    RunSeconds(1);
    // A skipped cutscene reports its finish as well, after the skip, and each of the three events
    // comes once.
    EXPECT_THAT(TakeAnalytics(),
                ElementsAre("CutsceneStarted(TEST)", "CutsceneSkipped(TEST)", "CutsceneFinished(TEST)"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Cutscenes().IsCutscenePlaying());
    EXPECT_THAT(TakeLogged(LogType::Error), IsEmpty());
}

TEST_F(CutsceneViewTest, TheStageIs1024WideAndItsCameraMovesInStageUnits) {
    Play(R"(> SetCameraPos 100 -50
> TapToContinue
> MoveYCamera 20 0.5 OutBack true
> MoveXCamera -10 0.5 InOutSine true
> TapToContinue)");
    // A screen 1920 wide shows 1024 stage units, so one unit is 1.875 pixels.
    const float zoom = 1920.0f / 1024;
    EXPECT_FLOAT_EQ(View().ZoomLevel(), zoom);
    EXPECT_EQ(View().WorldHolder().Scale(), glm::vec2(zoom));
    // The stage is moved, not the camera, so the signs turn round: a camera at (100, -50) puts the
    // holder at (-187.5, 93.75).
    EXPECT_EQ(View().WorldHolder().LocalPosition(), glm::vec2(-100, 50) * zoom);
    // The two moves are waited for one after the other, 0.5 s each, so 1.2 s covers both.
    TapScreen(1.2);
    // Each move changes its own axis and leaves the other alone. The camera ends at (-10, 20),
    // which puts the holder at (18.75, -37.5).
    EXPECT_NEAR(View().WorldHolder().LocalPosition().x, 10 * zoom, 0.01);
    EXPECT_NEAR(View().WorldHolder().LocalPosition().y, -20 * zoom, 0.01);
}

TEST_F(CutsceneViewTest, BackgroundsChangeAtOnceOrOverTheirTransition) {
    Play(R"(> RegisterProp Island Cutscenes/Backgrounds/FoggyIsland
> RegisterProp Garden Cutscenes/Backgrounds/WildGarden
> LoadPendingProps
> SetBackground Island
> TapToContinue
> SetBackground Garden Dissolve
> TapToContinue
> SetBackground Island FadeToBlack
> TapToContinue
> SetBackground Nothing Dissolve
> SetBackground Overlay
> TapToContinue)");
    const Node& marker = NodeNamed("ContinueMarker");
    EXPECT_TRUE(marker.IsActive());
    // Dissolve takes 1 s and FadeToBlack 2 s, and the script stands still meanwhile. The marker
    // must therefore be missing 0.15 s before that time is up and back 0.15 s after it.
    for (const double seconds : {1.0, 2.0}) {
        TapScreen(seconds - 0.15);
        EXPECT_FALSE(marker.IsActive()) << seconds;
        RunSeconds(0.3);
        EXPECT_TRUE(marker.IsActive()) << seconds;
    }
    // This tap runs the last two background steps. The unknown name is reported and holds nothing
    // up, so the dark backdrop set after it is what remains: no sprite, and black at an alpha of
    // 0.9.
    TapScreen();
    EXPECT_THAT(
        TakeLogged(LogType::Error),
        ElementsAre(
            "Can't find sprite or Background type named Nothing! Have you called <<LoadPendingProps>>?"));
    const Image& background = *View().WorldHolder().FindNode("Background")->Get<Image>();
    EXPECT_EQ(background.GetSprite(), nullptr);
    EXPECT_EQ(background.GetColor(), (Color{0, 0, 0, 0.9f}));
    EXPECT_EQ(View().WorldHolder().Children().size(), 2u);  // no copy is left behind
}

// A name that no prop has leaves the backdrop white, not the empty frame of an image without a picture.
TEST_F(CutsceneViewTest, ABackgroundThatNamesNoPropStaysPlainWhite) {
    // Island is put up first, so that a plain white backdrop proves its picture was taken down
    // again and is not just how the stage began.
    Play(R"(> RegisterProp Island Cutscenes/Backgrounds/FoggyIsland
> LoadPendingProps
> SetBackground Island
> SetBackground Nothing
> TapToContinue)");
    RunSeconds(0.1);
    EXPECT_EQ(TakeLogged(LogType::Error).size(), 1u);
    const Image& background = *View().WorldHolder().FindNode("Background")->Get<Image>();
    EXPECT_TRUE(background.IsPlain());
    EXPECT_EQ(background.GetColor(), Color());
    TapScreen();
}

// The dark backdrop has no picture, and still it goes over the transition: the copy that goes is dark too.
TEST_F(CutsceneViewTest, TheDarkBackdropGoesOverItsTransitionAsAPictureDoes) {
    for (const char* transition : {"Dissolve", "FadeToBlack"}) {
        SCOPED_TRACE(transition);
        Play(fmt::format(R"(> RegisterProp Garden Cutscenes/Backgrounds/WildGarden
> LoadPendingProps
> SetBackground Overlay
> SetBackground Garden {}
> TapToContinue)",
                         transition));
        // Half a second falls inside both transitions, the shorter of which takes 1 s. The copy of
        // the old backdrop exists only while one is running.
        RunSeconds(0.5);
        const Node* copy = View().WorldHolder().FindNode("BackgroundCopy");
        ASSERT_NE(copy, nullptr);
        const Image& going = *copy->Get<Image>();
        EXPECT_TRUE(going.IsPlain());
        EXPECT_GT(going.GetColor().a, 0.1f);
        // Plain alone would also fit a white copy; no red at a visible alpha shows that the dark
        // colour was taken over too.
        EXPECT_EQ(going.GetColor().r, 0);
        // Two more seconds see the longer transition through, and the tap then ends the script's
        // last wait.
        RunSeconds(2);
        TapScreen(1);
        // The next round must not start while this cutscene plays, since its script would have to
        // wait its turn.
        ASSERT_FALSE(Cutscenes().IsCutscenePlaying());
    }
}

TEST_F(CutsceneViewTest, PropsAreRegisteredLoadedAndPlacedByID) {
    Play(R"(> RegisterProp Seed FlowerSeeds/FLOWER_001
> RegisterSpineProp Bee Bees/Gardener
> RegisterSpineProp Maud Bees/Crafter Maud
> TapToContinue
> LoadPendingProps
> AddProp Seed
> ScaleProp Seed 2
> AddColor Dusk 255 128 0 255
> AddColor Dusk 255 128 0 128
> AddSpineProp Maud Work true
> FlipSpineProp Maud true false
> TapToContinue
> FlipSpineProp Maud false false
> MoveProp Nothing 10 10 5 Linear true
> ColorProp Seed Dusk 0.5 Linear true
> TapToContinue)");
    // Registering only notes the full path; nothing is loaded before LoadPendingProps, which
    // stands after the first tap. Sprites get their folder and .png, spine props a folder and no
    // ending.
    EXPECT_EQ(View().PendingSpriteProps().at("Seed"), "Assets/Sprites/FlowerSeeds/FLOWER_001.png");
    EXPECT_EQ(View().PendingSpineProps().at("Bee").fileName, "Assets/Animations/Bees/Gardener");
    // The skin is optional: Bee was registered without one, and Maud with a third argument.
    EXPECT_FALSE(View().PendingSpineProps().at("Bee").skinName);
    EXPECT_EQ(View().PendingSpineProps().at("Maud").skinName, "Maud");

    TapScreen(0.2);
    EXPECT_THAT(View().PendingSpriteProps(), IsEmpty());
    EXPECT_THAT(View().PendingSpineProps(), IsEmpty());
    EXPECT_EQ(View().FindProp("Seed")->GetNode().Scale(), glm::vec2(2));
    // Channels are given from 0 to 255 and kept from 0 to 1. The second AddColor for Dusk replaces
    // the first, so alpha is 128 / 255 and not 1.
    EXPECT_EQ(View().FindColor("Dusk"), (Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
    EXPECT_THAT(TakeLogged(LogType::Info),
                testing::Contains(
                    "AddColor: Color Dusk already exists in lookup dictionary. Replacing with new value"));
    EXPECT_EQ(View().FindSpineProp("Maud")->PropSelectionGraphic().CurrentClip()->name, "Work");

    // MoveProp was told to wait 5 s, but with no prop to move it returns at once. So 0.6 s is
    // enough for the half-second colour change after it.
    TapScreen(0.6);
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre("MoveProp: Can't find propID Nothing!"));
    EXPECT_EQ(View().FindProp("Seed")->GetColor(), (Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
}

TEST_F(CutsceneViewTest, APictureThatCannotBeFoundFailsItsLoadButNotTheScript) {
    Play(R"(> RegisterProp Seed FlowerSeeds/FLOWER_001
> RegisterProp Weed Nowhere/Weed
> RegisterSpineProp Ghost Nowhere/Ghost
> LoadPendingProps
> TapToContinue)");
    RunSeconds(0.2);
    // Weed's failure is the one exception logged; nothing is reported for Ghost, registered after
    // it. Both pending lists are emptied all the same, so a later load does not meet the bad
    // entries again.
    EXPECT_THAT(
        TakeLogged(LogType::Exception),
        ElementsAre("Cutscene Manager something went wrong when loading an asset with the propname Weed "
                    "and filename Assets/Sprites/Nowhere/Weed.png "));
    // Those before it in the batch are loaded.
    EXPECT_TRUE(View().GetSpriteWithID("Seed"));
    EXPECT_THAT(View().PendingSpriteProps(), IsEmpty());
    EXPECT_THAT(View().PendingSpineProps(), IsEmpty());
    EXPECT_TRUE(NodeNamed("ContinueMarker").IsActive());
}

TEST_F(CutsceneViewTest, CharactersComeInFromTheirCornerAndLeaveTheStageToTheNextSpeaker) {
    Play(R"(> AddCharacter Nobody
> AddCharacter Lulu
> SetCharacterStagePosition Lulu TopRight
> SetSpeakingCharacter Lulu
> SetEmotion Lulu Giddy
Hello there!
> RemoveCharacter Lulu false
Said by nobody.
> SetSpeakingCharacter Stranger
Passed over.
> SetSpeakingCharacter Narrator
The end.)");
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre("Can't find Data for character 'Nobody'! "));
    CharacterObject& lulu = *View().FindCharacter("Lulu");
    // A corner sets anchor and pivot alike, so the character's own corner lies on the stage's.
    EXPECT_EQ(lulu.GetNode().AnchorMin(), glm::vec2(1, 1));
    EXPECT_EQ(lulu.GetNode().Pivot(), glm::vec2(1, 1));
    EXPECT_EQ(View().Speaker(), std::nullopt);  // still sliding in
    // The slide takes about half a second and holds up the script. The steps after it run only
    // now, which is why the missing sprite is logged in this second batch and not with Nobody.
    RunSeconds(0.55);
    EXPECT_EQ(View().Speaker(), "Lulu");
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre("Can't find sprite for character 'Lulu'!"));

    // Two taps take the script from Lulu's line to the last one. The lines between have no valid
    // speaker, so they are logged and passed over without waiting for a tap.
    TapScreen();
    TapScreen();
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr("A speaking character must be set")));
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre("RunLine: character name not found Stranger"));
    RunSeconds(1);
    EXPECT_EQ(Shown("NarratorText").PlainText(), "The end.");
    // RemoveCharacter was told not to wait, so the script ran on while Lulu left; she is gone only
    // after the second that has passed.
    EXPECT_EQ(View().FindCharacter("Lulu"), nullptr);
}

TEST_F(CutsceneViewTest, ATopCornerLowersItsCharacterEachTimeItIsAskedFor) {
    Play(R"(> AddCharacter Lulu
> SetCharacterStagePosition Lulu TopLeft Instant
> TapToContinue
> SetCharacterStagePosition Lulu TopLeft Fade
> TapToContinue)");
    Node& lulu = View().FindCharacter("Lulu")->GetNode();
    EXPECT_EQ(lulu.AnchorMin(), glm::vec2(0, 1));
    // Taken after the first placing, since a further one moves the character from where it stands
    // and not from the corner.
    const float first = lulu.Position().y;
    // Its bubble hangs below it, and is mirrored again by a second placing.
    const Node& bubble = *lulu.FindNode("Bubble");
    EXPECT_EQ(bubble.AnchoredPosition(), glm::vec2(560, -80));
    TapScreen();
    EXPECT_FLOAT_EQ(lulu.Position().y, first - 70);
    EXPECT_EQ(bubble.AnchoredPosition(), glm::vec2(560, 80));
}

TEST_F(CutsceneViewTest, FullCharactersStandOnTheirSideOfTheStage) {
    Play(R"(> AddFullCharacter Bea
> SetFullCharacterOffset Bea 10 20
> SetFullCharacterOffset Bea 10 20
> SetCharacterStagePosition Bea Right Instant
> SetFullCharacterScale Bea 2
> AddFullCharacter Lu
> SetCharacterStagePosition Lu Left Fade
> PlayEmote Lu Nonsense
> TapToContinue
> SetCharacterStagePosition Bea Right Instant
> TapToContinue)");
    FullCharacterObject& bea = *View().FindFullCharacter("Bea");
    // Right stands at x 300 and Left at -300, both at y -60.
    EXPECT_EQ(bea.GetNode().LocalPosition(), glm::vec2(300, -60));
    Node& figure = *bea.GetNode().FindNode("Figure");
    // On the right the figure is mirrored by a negative x scale. SetFullCharacterScale came after
    // the placing and kept that sign, giving -2 and not 2.
    EXPECT_EQ(figure.Scale(), glm::vec2(-2, 2));
    EXPECT_EQ(figure.LocalPosition(), glm::vec2(10, -160));
    EXPECT_EQ(View().FindFullCharacter("Lu")->GetNode().LocalPosition(), glm::vec2(-300, -60));
    // An unknown emote costs an error and nothing more: the script still reaches its next wait.
    EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre("FireEmote: animation not found Nonsense"));

    // Each placing turns the figure by its side's facing, so a second one on the right turns it back.
    TapScreen();
    EXPECT_EQ(bea.GetNode().LocalPosition(), glm::vec2(300, -60));
    EXPECT_EQ(figure.Scale(), glm::vec2(2, 2));
}

TEST_F(CutsceneViewTest, EveryShippedScriptPlaysToItsEndAndCanBeSkippedHalfWay) {
    // A short script opens the scene, because the runner lives in it. The node names are copied
    // while it is open, as the reference to the runner is no good once the scene has gone.
    Play("> TapToContinue");
    const DialogueRunner& runner = ComponentOf<DialogueRunner>("Runner");
    EXPECT_THAT(runner.Check(), IsEmpty());
    std::vector<std::string> scripts = runner.NodeNames();
    std::erase(scripts, "TEST");
    TapScreen(1);
    ASSERT_FALSE(Cutscenes().IsCutscenePlaying());

    for (const std::string& script : scripts) {
        // Kept outside the inner loop, so that the second round can read how many taps the first
        // one took.
        int taps = 0;
        for (const bool skips : {false, true}) {
            SCOPED_TRACE(script + (skips ? ", skipped" : ""));
            // The first round plays through and counts. If it took 9 taps, the second skips once 4
            // have been made. In the first round the value is 0 and unused.
            const int skipAt = taps / 2;
            taps = 0;
            Cutscenes().PlayCutscene(script, true);
            RunFrames(4);
            // The scene goes a frame or two before the cutscene is over.
            while (Cutscenes().IsCutscenePlaying() && taps < 200) {
                if (!game.Services().sceneLoader.IsSceneLoaded("CutsceneScene")) {
                    RunFrames(1);
                    continue;
                }
                // The limit of 200 stops the tapping on a script that never comes to its end, and
                // the check after the loop then names it.
                Tap(skips && taps == skipAt ? "SkipButton" : "ContinueButton");
                RunSeconds(0.5);
                ++taps;
            }
            RunSeconds(1);
            EXPECT_FALSE(Cutscenes().IsCutscenePlaying());
            EXPECT_THAT(TakeLogged(LogType::Error), IsEmpty());
            EXPECT_THAT(TakeLogged(LogType::Warning), IsEmpty());
        }
    }
    // One end for the script that opened the scene and two for each shipped one: ten scripts would
    // give 21.
    EXPECT_EQ(ends, 1 + 2 * static_cast<int>(scripts.size()));
}

TEST(CutsceneEase, NamesGiveTheirCurvesAndAnythingElseIsLinear) {
    // Matching is exact and minds the case, so outback is unknown. InExpo gets no curve of its own
    // although OutExpo does, and a missing name is treated like an unknown one.
    const std::pair<std::optional<std::string>, Ease> cases[] = {
        {"OutBack", Ease::OutBack}, {"InOutBounce", Ease::InOutBounce}, {"OutExpo", Ease::OutExpo},
        {"InExpo", Ease::Linear},   {"Linear", Ease::Linear},           {"None", Ease::Linear},
        {"outback", Ease::Linear},  {std::nullopt, Ease::Linear},
    };
    for (const auto& [name, ease] : cases)
        EXPECT_EQ(GetEaseFromStringID(name), ease) << name.value_or("null");
}

}  // namespace
}  // namespace Quillmere
