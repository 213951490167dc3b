/*
 * Plays tweens on one node and one sprite and checks where they stand after chosen stretches of
 * time. Callbacks and routines add letters to a shared string, so a single comparison proves both
 * which of them ran and in what order; a '?' marks one that must not run. Time passes either in
 * real frames or through direct ticks of the tween system, which can be longer than a frame.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    TweenHandle Play(Tween tween) { return view.Play(std::move(tween)); }
    // One step of any length, which a frame would cap.
    void Step(float seconds) { engine.Tweens().Tick(seconds); }
    Tween SlideTo(float x, Pace pace = 1) { return LocalMoveXTo(node, x, pace, Ease::Linear); }
    float X() const { return node.LocalPosition().x; }
    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    // A coroutine that goes on once the tween is over, however it ended. Its parameters are copied
    // into the coroutine, so the caller's handle may go first.
    Routine NoteAfter(TweenHandle tween, char mark) {
        co_await tween;
        notes += mark;
    }

    // Members are initialized in this order, so the scene is open before the node and the view are
    // looked up. The parent makes world x = 100 + 2 * local x.
    Scene& scene = Open("<Node x='100' scale='2'><Node id='node'/></Node><SpriteRenderer id='view'/>");
    Node& node = NodeNamed("node");
    SpriteRenderer& view = ComponentOf<SpriteRenderer>("view");
    std::string notes;
};

TEST_F(TweenTest, MovesInItsOwnSpaceAndLeavesTheOtherAxisAlone) {
    // World x 120 is local x 10, so half the time gives 5. The default ease has y at 6 of 8 by
    // then, the 0.75 that OutQuad gives.
    Play(MoveXTo(node, 120, 1, Ease::Linear));
    Play(LocalMoveYTo(node, 8, 1));
    Play(ColorTo(view, {0, 0, 0, 0}, 1, Ease::Linear));
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(node.LocalPosition(), {5, 6}), 0.01);
    EXPECT_NEAR(view.GetColor().g, 0.5, 0.01);

    // The offset counts in world units: local y 8 is world 16, and 4 more makes 20.
    Play(MoveBy(node, {0, 4}, 1).Delay(1));
    RunSeconds(2);
    EXPECT_EQ(node.Position(), glm::vec2(120, 20));
}

TEST_F(TweenTest, SpeedIsMeasuredWhenTheDelayIsOver) {
    // The node is moved to 140 during the delay. From there the path is 60 long and takes 2 s, so
    // one second after the delay it is at 170. Measured at the start, from 100, it would still
    // have been on its way after the last step.
    const TweenHandle tween = Play(MoveAlong(node, {{170, 0}, {200, 0}}, AtSpeed(30), Ease::Linear).Delay(1));
    Step(0.5f);
    node.SetPosition({140, 0});
    Step(1.5f);
    EXPECT_NEAR(node.Position().x, 170, 0.01);
    Step(1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    // At 1.25 s the second pass is a quarter of the way back, at 8 * 0.75 = 6. At 101.5 s the four
    // passes are long over, with the node where it began, while the endless turn is half way
    // round.
    Play(SlideTo(8).Yoyo(4).OnComplete(Note('!')));
    Play(RotateBy(node, 360, 1, Ease::Linear).Loop());
    Step(1.25f);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(node.Rotation(), 90);
    Step(100.25f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.Rotation(), 180);
    EXPECT_EQ(notes, "!");
}

TEST_F(TweenTest, PunchAndShakeSwingAndComeToRest) {
    Play(Punch(node, {10, 0}, 2, 2, 0));
    Play(ShakeScale(node, 0.1f, 0.8f, 2));
    Step(0.25f);
    EXPECT_NEAR(X(), 10, 0.01);
    EXPECT_GT(node.Scale().x, 1.05f);
    Step(0.5f);
    EXPECT_EQ(X(), 0);
    Step(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.Scale(), glm::vec2(1));
}

TEST_F(TweenTest, ASequenceTakesTheSameCourseInStepsOfAnySize) {
    for (const int steps : {1, 7, 300}) {
        notes.clear();
        node.SetLocalPosition({});
        node.SetOpacity(1);
        // One round lasts 3 s, so 8.5 s is two rounds and 2.5 s of a third: x is half way from 10
        // to 20. The call at 1.5 s falls into the interval and must find the first slide finished
        // and the fade not begun, even when one step covers everything.
        Play(Sequence()
                 .Call(Note('a'))
                 .Append(SlideTo(10))
                 .Interval(1)
                 .Append(SlideTo(20).OnComplete(Note('c')))
                 .Join(FadeTo(node, 0, 1, Ease::Linear))
                 .CallAt(1.5f, [&] { notes += X() == 10 && node.Opacity() == 1 ? 'b' : '?'; })
                 .Loop());
        for (int i = 0; i < steps; ++i) Step(8.5f / static_cast<float>(steps));
        EXPECT_EQ(notes, "abcabcab") << steps;
        EXPECT_NEAR(X(), 15, 0.01);
        EXPECT_NEAR(node.Opacity(), 0.5, 0.01);
        // The sequence loops for ever and would fight the next one over the same node.
        view.KillTweens(node);
    }
}

TEST_F(TweenTest, ASequenceCanBeEasedAndRunBackwards) {
    // The ease bends the time of the whole 2 s sequence: half way through, 0.5^2 = 0.25 of it has
    // run, which is 0.5 s and x = 5. On the way back the call is passed again but stays silent.
    Play(Sequence().Append(SlideTo(10)).Call(Note('a')).Append(SlideTo(30)).SetEase(Ease::InQuad).Yoyo(2));
    Step(1);
    EXPECT_EQ(X(), 5);
    Step(2);
    EXPECT_EQ(X(), 5);
    Step(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "a");
    // A sequence needs the length of each part when it is appended. An endless loop has none, and
    // a speed gives one only once the tween starts.
    EXPECT_THROW(Sequence().Append(SlideTo(1).Loop()), ArgumentError);
    EXPECT_THROW(Sequence().Append(SlideTo(1, AtSpeed(1))), ArgumentError);
}

TEST_F(TweenTest, WhatTakesNoTimeEndsInOneFrameOrGoesRoundSlowly) {
    Play(Sequence().Append(SlideTo(5, 0)).Call(Note('a')).Loop(3));
    // The scale is 1 already, so there is no distance to cover and even a speed of 0 finishes.
    Play(ScaleTo(node, 1, AtSpeed(0)).OnComplete(Note('b')));
    EXPECT_EQ(notes, "");
    RunFrames(1);
    EXPECT_EQ(notes, "aaab");
    EXPECT_EQ(X(), 5);

    notes.clear();
    // An endless round of no length would hang the frame if it were run to its end, so it goes
    // round about once a frame.
    Play(Sequence().Call(Note('c')).Loop());
    RunFrames(10);
    EXPECT_NEAR(notes.size(), 10, 1);
}

TEST_F(TweenTest, CompletingRunsWhatIsLeftOnceAndKillingNothing) {
    TweenHandle endless = Play(Sequence().Append(SlideTo(10)).Call(Note('a')).Loop().OnComplete(Note('b')));
    TweenHandle fade = Play(FadeTo(view, 0, 1, Ease::Linear).OnComplete(Note('?')));
    Step(0.5f);
    // Completing by target finishes the current round of the endless sequence and leaves the fade
    // alone, because that one belongs to the view.
    view.CompleteTweens(node);
    fade.Kill();
    EXPECT_EQ(X(), 10);

    // Both tweens are over, so nothing happens through these handles any more.
    endless.Complete();
    fade.Complete();
    Step(1);
    endless.Kill();
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(view.GetColor().a, 0.5f);
}

TEST_F(TweenTest, CallbacksMayKillCompleteStartAndThrow) {
    // The callbacks capture these handles by reference. That works because nothing runs inside
    // Play, only in a later frame, when all three are assigned.
    TweenHandle killed, completed, later;
    killed =
        Play(Sequence().Call([&] { killed.Kill(), later.Kill(); }).Call(Note('?')).Append(SlideTo(9, 0)));
    completed = Play(Sequence()
                         .Call([&] { completed.Complete(); })
                         .Call([] { throw Error("callback"); })
                         .Interval(5)
                         .Call(Note('a'))
                         .OnComplete([&] {
                             EXPECT_FALSE(completed.IsActive());
                             // Tweens started from a callback wait for a later frame, which is why
                             // the notes read "a" after the first frame and "abbb" only after the
                             // next two.
                             for (int i = 0; i < 3; ++i) Play(DelayedCall(0, Note('b')));
                         }));
    later = Play(DelayedCall(0, Note('?')));
    // The exception is logged once in three frames, so a setter that throws ends its tween.
    Play(FloatTo(node, 0, 1, [](float) { throw Error("setter"); }, 1));
    RunFrames(1);
    EXPECT_EQ(notes, "a");
    RunFrames(2);
    EXPECT_EQ(notes, "abbb");
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre("callback", "setter"));
}

TEST_F(TweenTest, EndsWithItsTargetItsOwnerOrTheEngineAndNeverLeavesARoutineWaiting) {
    Lifetime owner;
    view.StartRoutine(NoteAfter(Play(SlideTo(10).OnComplete(Note('?'))), 'a'));
    view.StartRoutine(NoteAfter(engine.Tweens().Play(owner, DelayedCall(1, Note('?'))), 'b'));
    // The sequence outlives the node that its slides move: they are dropped, but its call still
    // comes, and then the routine goes on.
    view.StartRoutine(NoteAfter(Play(Sequence().Append(SlideTo(5)).Append(SlideTo(0)).Call(Note('c'))), 'd'));
    RunSeconds(0.5);
    node.Destroy();
    RunFrames(2);
    owner.Renew();
    RunSeconds(2);
    EXPECT_EQ(notes, "abcd");

    const auto captured = std::make_shared<int>();
    engine.Tweens().Play(owner, DelayedCall(1, [captured] {}));
    engine.Shutdown();
    // Back at one owner, so the shutdown has destroyed the unfinished tween together with its
    // closure.
    EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace Quillmere
