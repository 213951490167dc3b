/*
 * Loads skeletons from small XML files and checks where their clips put the pieces over time.
 * FIGURE is the common base: its clips move the body to either side and the wing up and down, so
 * the position of the wing tells which clips are at work and how far they have faded. Extend adds
 * to that base in a new file, and Show opens a scene with the plain figure. The later tests cover
 * queues, events, waiting routines, canvases and the error messages for malformed files.
 */
#include "engine/animation/Skeleton.h"
#include "support/EngineTest.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Left and Right have one key each, so they hold the body at -10 or 10 for their whole second, and
// the wing goes along as its child. A change of clip fades over the mix of 0.5 s.
constexpr std::string_view FIGURE = R"(<Skeleton pixelsPerUnit="1" mix="0.5">
    <bone name="body"/>
    <piece name="wing" parent="body" sprite="Effects/Mote"/>
    <clip name="Left" length="1"><track for="body" x="-10"/></clip>
    <clip name="Right" length="1"><track for="body" x="10"/></clip>
    <clip name="Beat" length="0.2"><track for="wing" y="0 4 0"/></clip>
</Skeleton>)";

// Wraps a clip in a routine, whose handle then shows whether the wait is over.
Routine Await(ClipHandle clip) {
    co_await clip;
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() { assets.Write("Animations/Figure.xml", std::string(FIGURE)); }

    const SkeletonData& Extend(std::string_view content) {
        // A new name for each call gives each variant its own address, so none is mistaken for an
        // earlier one.
        const std::string name = fmt::format("Variant{}", ++_variants);
        assets.Write(fmt::format("Animations/{}.xml", name),
                     fmt::format("<Skeleton extends='Figure'>{}</Skeleton>", content));
        return engine.Assets().Get<SkeletonData>(SkeletonData::AddressOf(name));
    }

    Skeleton& Show() {
        Open("<Skeleton data='Figure'/>");
        return ComponentOf<Skeleton>("Skeleton");
    }

    static glm::vec2 Wing(const Skeleton& skeleton) {
        // The last piece is the front one, which is the wing as long as no other piece is drawn
        // before it.
        return skeleton.PiecesBackToFront().back().toWorld.origin;
    }

private:
    int _variants = 0;
};

TEST_F(SkeletonTest, TracksFollowTheirKeys) {
    // Keys without times are spread evenly over the clip. Easing makes a quarter of the way
    // 0.15625, so 8 gives 1.25. Step gives both values an equal share, so 8 shows from the middle
    // on. In "0 4 0 -4 0" the first and last key are equal and the curve runs through them without
    // stopping: at a fifth of the first stretch that is 0.416 from easing and 0.512 from the
    // slope, 0.928 in all. With every='0.2' the time 0.7 lies in the middle of a round, at 8.
    const std::tuple<std::string_view, double, float> cases[] = {
        {"y='0 8'", 0.25, 1.25f},          {"y='0 8' blend='linear'", 0.25, 2},
        {"y='0 8' blend='step'", 0.6, 8},  {"y='0 8'", 1.5, 8},
        {"y='0 8' every='0.1'", 1.5, 8},   {"y='0.5:2 0.75:6'", 0.25, 2},
        {"y='0 8 8 0'", 0.5, 8},           {"y='0 4 0 -4 0'", 0.05, 0.928f},
        {"y='0 8 0' every='0.2'", 0.7, 8}, {"y='0 8' blend='linear' shift='0.5'", 0.25, 6},
    };
    Skeleton& skeleton = Show();
    for (const auto& [track, seconds, y] : cases) {
        skeleton.SetData(
            &Extend(fmt::format("<clip name='Try' length='1'><track for='wing' {}/></clip>", track)));
        skeleton.Play("Try");
        RunSeconds(seconds);
        EXPECT_NEAR(Wing(skeleton).y, y, 0.01f) << track;
    }
}

TEST_F(SkeletonTest, AFileBuildsOnAnothersPartsAndClips) {
    Skeleton& skeleton = Show();
    skeleton.SetData(&Extend(R"(<bone name="body" rotation="90" opacity="0.5"/>
        <skin name="Hatted">
            <piece name="wing" sprite="Garden/TileDark"/>
            <piece name="hat" parent="body" sprite="Effects/Mote" behind="wing"/>
        </skin>
        <clip name="Fly" with="Beat Right"><track for="hat" sprite="- Garden/TileLight"/></clip>)"));
    // Fly states no length and takes the longest of the clips it is made with, the 1 s of Right.
    EXPECT_EQ(skeleton.ClipLength("Fly"), 1);
    skeleton.Play("Fly", true);
    RunSeconds(1.7);
    // 1.7 s are 0.7 s into the second pass, where Beat is halfway through a round and lifts the
    // wing by 4. The body is turned by 90 degrees, so that lift points to the left of the 10 from
    // Right.
    EXPECT_NEAR(Wing(skeleton).x, 10 - 4, 0.01f);
    // The hat belongs to the skin, so its track has nothing to move until the skin is set.
    EXPECT_EQ(skeleton.PiecesBackToFront().size(), 1);

    skeleton.SetSkin("Hatted");
    skeleton.SetColor({1, 0, 0, 0.5f});
    const auto pieces = skeleton.PiecesBackToFront();
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_THAT(pieces[0].sprite->address, HasSubstr("TileLight"));
    EXPECT_THAT(pieces[1].sprite->address, HasSubstr("TileDark"));
    // The opacity of 0.5 inherited from the body multiplies the 0.5 of the colour.
    EXPECT_EQ(pieces[1].color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(SkeletonTest, ClipsCrossFadeWithoutAJumpEvenWhenInterrupted) {
    Skeleton& skeleton = Show();
    skeleton.Play("Left");
    // Nothing played before, so there is nothing to fade from and the clip shows at once.
    EXPECT_EQ(Wing(skeleton).x, -10);
    skeleton.Play("Right");
    RunSeconds(0.4);
    // 0.4 s of the 0.5 s mix are four fifths of the way from -10 to 10, which is 6.
    EXPECT_NEAR(Wing(skeleton).x, 6, 0.01f);
    skeleton.Play("Left");
    // The new fade starts from the mixed pose at 6 and not from the pose of Right at 10.
    EXPECT_NEAR(Wing(skeleton).x, 6, 0.01f);
    RunSeconds(0.6);
    // Fades to the resting pose over one second, so half of it leads from -10 to -5. Clear without
    // a time rests at once.
    skeleton.Clear(1);
    EXPECT_EQ(skeleton.CurrentClip(), nullptr);
    RunSeconds(0.5);
    EXPECT_NEAR(Wing(skeleton).x, -5, 0.01f);
    skeleton.Clear();
    EXPECT_EQ(Wing(skeleton).x, 0);
}

TEST_F(SkeletonTest, AQueuedClipWaitsForThePassToEndEvenWhileHidden) {
    Skeleton& skeleton = Show();
    std::vector<std::string> heard;
    skeleton.Listen(skeleton.OnClipCompleted, [&](const std::string& clip) { heard.push_back(clip); });
    skeleton.Listen(skeleton.OnClipEnded, [&](const std::string& clip) { heard.push_back("end " + clip); });
    skeleton.GetNode().SetActive(false);
    skeleton.SetTimeScale(2);
    skeleton.Play("Left", true);
    // At double speed this is 1.5 s of the clip, halfway through its second pass.
    RunSeconds(0.75);
    skeleton.Queue("Right");
    RunSeconds(0.5);
    // 1 s more of clip time ends Left at 2 s and leaves 0.5 s for Right.
    EXPECT_NEAR(skeleton.ClipTime(), 0.5, 0.05);
    RunSeconds(2);
    // Right plays once and completes, but nothing follows it, so no end is heard for it.
    EXPECT_THAT(heard, ElementsAre("Left", "Left", "end Left", "Right"));
    EXPECT_FALSE(skeleton.IsPlaying());
}

TEST_F(SkeletonTest, ACompletionListenerMayStartOver) {
    Skeleton& skeleton = Show();
    // Both calls come from inside the completion of Beat. The step that ended Beat must not go on
    // to the queued Right over the Left just started.
    skeleton.Listen(skeleton.OnClipCompleted, [&] {
        skeleton.Play("Left");
        skeleton.Queue("Right");
    });
    skeleton.Play("Beat");
    RunSeconds(0.5);
    EXPECT_EQ(skeleton.CurrentClip()->name, "Left");
}

TEST_F(SkeletonTest, AwaitingAClipEndsWithItsFirstPassOrWhenItIsCutShort) {
    Skeleton& skeleton = Show();
    const auto await = [&](ClipHandle clip) {
        return ComponentOf<Component>("Camera").StartRoutine(Await(clip));
    };
    // The routines run on a camera in a scene of its own, so destroying the skeleton below does
    // not stop them by taking their owner away.
    Open("<Camera/>", "Waiter");

    const RoutineHandle looping = await(skeleton.Play("Left", true));
    RunSeconds(0.9);
    EXPECT_TRUE(looping.IsRunning());
    // 1.05 s in all: the first pass is over and ends the wait, although the clip goes on looping.
    RunSeconds(0.15);
    EXPECT_FALSE(looping.IsRunning());

    const RoutineHandle replaced = await(skeleton.Play("Right"));
    const RoutineHandle dropped = await(skeleton.Queue("Beat"));
    // Playing Left replaces Right and also empties the queue, so both earlier waits end without
    // their clips having finished.
    const RoutineHandle destroyed = await(skeleton.Play("Left"));
    RunFrames(1);
    EXPECT_FALSE(replaced.IsRunning() || dropped.IsRunning());
    skeleton.GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(destroyed.IsRunning());
}

TEST_F(SkeletonTest, ADesignPixelIsAUnitOnlyUnderACanvas) {
    assets.Write("Animations/Small.xml", "<Skeleton extends='Figure' pixelsPerUnit='10'/>");
    Open(R"(<Skeleton name="world" data="Small" clip="Right" flipX="true"/>
            <Canvas><Skeleton name="screen" data="Small" clip="Right"/></Canvas>)");
    // Ten pixels at 10 pixels per unit are one unit, and flipX turns it to the left.
    EXPECT_EQ(Wing(ComponentOf<Skeleton>("world")), glm::vec2(-1, 0));
    // Under the canvas the same ten pixels stay ten units, counted from the centre at 960, 540.
    EXPECT_EQ(Wing(ComponentOf<Skeleton>("screen")), glm::vec2(970, 540));
}

TEST_F(SkeletonTest, AMalformedFileNamesItsLine) {
    // Parents and included clips must come earlier in the file, which also rules out circles among
    // them.
    const std::pair<std::string_view, std::string> cases[] = {
        {"<bone name='body' parent='wing'/>", "parent: expected an earlier bone or piece"},
        {"<bone name='a'/><bone name='a'/>", "the bone \"a\" is defined twice"},
        {"<Bone name='a'/>", "unknown element <Bone>"},
        {"<piece name='a' sprite='Nothing'/>", "sprite: there is no"},
        {"<piece name='a' behind='body'/>", "behind: expected another piece"},
        {"<clip name='a'/>", "<clip> needs \"length\""},
        {"<clip name='a' with='a'/>", "with: expected an earlier clip"},
        {"<clip name='a' length='1'><track for='leg'/></clip>", "for: expected a bone or piece"},
        {"<clip name='a' length='1'><track for='wing' spin='1'/></clip>",
         "<track> has no attribute \"spin\""},
        {"<clip name='a' length='1'><track for='wing' x='0:1 2'/></clip>", "x: expected seconds:value"},
        {"<clip name='a' length='1'><track for='wing' x='0:1 0:2'/></clip>", "x: expected rising times"},
    };
    for (const auto& [content, error] : cases) {
        EXPECT_THAT([&] { Extend(fmt::format("\n{}", content)); }, ThrowsWith(".xml:2: " + error));
    }
    assets.Write("Animations/Ring.xml", "<Skeleton extends='Ring'/>");
    EXPECT_THAT(LoadError("<Skeleton data='Ring'/>"), HasSubstr("Ring.xml:1: a skeleton extends itself"));
    EXPECT_THAT(LoadError("<Skeleton data='Figure' skin='Gold'/>"), HasSubstr("has no skin \"Gold\""));
    EXPECT_THAT(LoadError("<Skeleton clip='Left'/>"), HasSubstr("has no clip \"Left\""));
}

}  // namespace
}  // namespace Quillmere
