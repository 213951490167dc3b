/*
 * Touches small scenes with simulated fingers and checks which node is hit and which press and
 * drag calls follow. Pads give nodes an area to hit, and the listeners write node name, call and
 * finger number into one shared string. A listener can also carry a reaction, which lets a test
 * act from inside a call. Comparing the whole string makes an extra or misplaced call fail too.
 */
#include "engine/input/PointerRouter.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using enum FingerInput::Phase;

class Pad final : public Drawable {
    bool IsHit(glm::vec2 point) const override { return GetNode().Covers(point); }
};

class Ear : public Component {
public:
    std::function<void(Pointer&)> reaction;
    void Init(std::string& heard) { _heard = &heard; }

protected:
    void Hear(std::string_view what, Pointer& pointer) {
        *_heard += fmt::format("{}.{}{} ", GetNode().Name(), what, pointer.ID());
        // The reaction is moved out of the member first, so it runs once and stays alive even if
        // it destroys the node it was set on. Nothing of the Ear is used after it.
        if (auto react = std::exchange(reaction, {})) react(pointer);
    }

private:
    std::string* _heard = nullptr;
};

class Pressable final : public Ear, public IPressListener {
    void OnPointerDown(Pointer& pointer) override { Hear("down", pointer); }
    void OnPointerUp(Pointer& pointer) override { Hear("up", pointer); }
    void OnPointerClick(Pointer& pointer) override { Hear("click", pointer); }
};

class Movable final : public Ear, public IDragListener {
    void OnBeginDrag(Pointer& pointer) override { Hear("begin", pointer); }
    void OnDrag(Pointer& pointer) override { Hear("drag", pointer); }
    void OnEndDrag(Pointer& pointer) override { Hear("end", pointer); }
};

struct Fingers : EngineTest {
    static constexpr glm::vec2 CENTRE{960, 540};
    std::string heard;

    Fingers() {
        engine.Components().AddElements<Pad>();
        engine.Components().AddBehaviours<Pressable, Movable>();
        // Bound before a test opens its scene, since the listeners' Init takes this string.
        engine.ApplicationScope().Bind(heard);
    }
};

TEST_F(Fingers, LandOnUIBeforeTheWorldAndOnTheTopmostFirst) {
    Open(R"(<Canvas order="5"><Pad id="dialog" size="100"/></Canvas>
            <Canvas order="1"><Pad id="panel" size="300"/><Pad id="later" size="200"/></Canvas>
            <Camera/><Pad id="near" size="4" z="-1"/><Pad id="far" size="6"/><Pad id="raised" size="3" order="1"/>)");
    // Destroying the top node uncovers the next. The higher canvas comes first, then the later of
    // two siblings, then the world, where order 1 puts raised ahead of near in spite of near's z
    // of -1.
    for (const char* expected : {"dialog", "later", "panel", "raised", "near", "far"}) {
        Node* hit = engine.Pointers().HitTest(CENTRE);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Name(), expected);
        hit->Destroy();
    }
    EXPECT_FALSE(engine.Pointers().HitTest(CENTRE));
}

TEST_F(Fingers, ClickOnlyWhereTheyLandedAndEachOnItsOwn) {
    // The Pad is a child of b, whose Pressable hears the presses that land on it.
    Open("<Canvas><Node id='b'><Pressable/><Pad size='100'/></Node></Canvas>");
    Touch(Down, CENTRE, 0);
    Touch(Down, CENTRE, 1);
    // Lifting away from b gives an up without a click. The other finger lifts 30 from the centre,
    // within the pad's half size of 50, and clicks.
    Touch(Up, {0, 0}, 0);
    Touch(Up, CENTRE + 30.0f, 1);
    EXPECT_EQ(heard, "b.down0 b.down1 b.up0 b.up1 b.click1 ");
}

TEST_F(Fingers, ADragPastTheThresholdCancelsThePressAndCanBeHandedOn) {
    Open(R"(<Canvas><Pad id="list" size="500"><Movable/><Pad id="b" size="400"><Pressable/></Pad></Pad>
                    <Node id="seed"><Movable/></Node></Canvas>)");
    ComponentOf<Movable>("list").reaction = [&](Pointer& pointer) { pointer.HandDragTo(NodeNamed("seed")); };
    Touch(Down, CENTRE);
    // A shift of 5 both ways is still under the drag threshold; the 50 that follows is past it.
    Touch(Move, CENTRE + 5.0f);
    EXPECT_EQ(heard, "b.down0 ");
    Touch(Move, CENTRE + 50.0f);
    Touch(Up, CENTRE + 50.0f);
    // The drag costs b its click although the finger lifts over it. After the hand-over seed gets
    // the drag and its end, but no begin.
    EXPECT_EQ(heard, "b.down0 list.begin0 b.up0 seed.drag0 seed.end0 ");
}

TEST_F(Fingers, CanBePolledUntilTheyLiftEvenIfTheirTargetDies) {
    Open("<Canvas><Pad id='b' size='100'><Pressable/></Pad></Canvas>");
    Handle<Pointer> finger;
    ComponentOf<Pressable>("b").reaction = [&](Pointer& pointer) {
        finger = &pointer;
        NodeNamed("b").Destroy();
    };
    Touch(Down, CENTRE);
    Touch(Move, {1, 2});
    // b is destroyed, but the pointer lives on until its finger lifts, so its position still
    // follows the move.
    EXPECT_EQ(finger->Position(), glm::vec2(1, 2));
    Touch(Up, {1, 2});
    EXPECT_FALSE(finger);
    // The dead node hears neither an up nor a click.
    EXPECT_EQ(heard, "b.down0 ");
}

}  // namespace
}  // namespace Quillmere
