/*
 * Drives buttons, images, sliders, lists and dropdowns with touches and wheel input, as a player
 * would, and checks clicks, values, positions and drawn vertices. Elements are written as markup,
 * centred on a 1920 by 1080 screen unless they are anchored elsewhere. Time matters in the list
 * cases: a finger moves once per step, and frames run afterwards let the list glide or spring
 * back.
 */
#include "engine/input/PointerRouter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITest.h"

namespace Quillmere {
namespace {

using enum FingerInput::Phase;

class ControlsTest : public UITest {
protected:
    void CountClicks(std::string_view name) {
        NodeNamed(name).Listen(ComponentOf<Button>(name).OnClick, [this] { ++clicks; });
    }
    // Leaves the finger down, and gives where.
    glm::vec2 Drag(glm::vec2 point, glm::vec2 step, int frames) {
        Touch(Down, point);
        // The point moves before each touch, so the finger ends at the start plus frames * step.
        for (int i = 0; i < frames; ++i) Touch(Move, point += step);
        return point;
    }
    // 400 high, with 2000 to scroll.
    ScrollView& ShowList() {
        // The gap is 0 so that the sum is exact: 400 + 2000 of content less the 400 in view leaves
        // 2000.
        Show(
            "<ScrollView id='list' size='400' gap='0'><Button id='button' height='400'/>"
            "<Node id='rest' height='2000'/></ScrollView>");
        return ComponentOf<ScrollView>("list");
    }

    int clicks = 0;
};

// A component as a game would write one: the markup hands it other components by id, and a button
// reaches its method by name.
struct SamplePanel final : Component {
    Handle<Canvas> canvas;
    Handle<Slider> music;

    void ReadFields(Fields& fields) override {
        fields.Require("mainCanvas", canvas);
        fields.Require("musicSlider", music);
        // Puts the method under the name that an onClick attribute can give; the two strings must
        // match.
        fields.Offer("ShowConfirmationPanel", this, &SamplePanel::Confirm);
    }
    void Confirm() { music->SetValue(1); }
};

TEST_F(ControlsTest, AFileWiresControlsToItsView) {
    // The component has to be registered before the markup that uses it as a tag is opened.
    engine.Components().AddBehaviours<SamplePanel>();
    Open(R"(<Canvas id="canvas" order="20">
              <SamplePanel mainCanvas="#canvas" musicSlider="#music"/>
              <Column style="card" width="900" gap="24">
                <Text style="title">Settings</Text>
                <Row><Text>Music</Text><Slider id="music" grow="1"/></Row>
                <Button style="danger" onClick="ShowConfirmationPanel">Reset Game</Button>
              </Column>
            </Canvas>)");
    Tap("Button");
    EXPECT_EQ(ComponentOf<Slider>("music").Value(), 1);
}

TEST_F(ControlsTest, ImagesShowAndBlockOnlyWhatTheyHave) {
    Show(R"(<Image id='plain' color='ink' size='100' fillAmount='0.25'/>
            <Image sprite='' color='ink' size='100'/>
            <Node touchable='false'><Image size='100' blocks='true'/></Node>
            <Row size='100'/>)");
    // Four vertices are one picture, so the first image is the only one drawn, and a quarter of
    // its 100 is 25 wide.
    const auto vertices = Drawn();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[1].position.x - vertices[0].position.x, 25);
    // All of them lie over the screen's centre. The untouchable parent outweighs its child's
    // blocks='true', and the bare row lets the touch through as well.
    EXPECT_EQ(engine.Pointers().HitTest({960, 540}), &NodeNamed("plain"));
}

TEST_F(ControlsTest, AnImageWithAPictureCanBecomeAPlainColour) {
    Show("<Image id='backdrop' sprite='UI/Card' size='100'/>");
    auto& image = ComponentOf<Image>("backdrop");
    image.SetPlain();
    image.SetColor({0, 0, 0, 1});
    const auto vertices = Drawn();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].color, (Pixel{0, 0, 0, 255}));
}

TEST_F(ControlsTest, AButtonSinksAndClicksForOneFinger) {
    Show("<Button id='button' textId='label'>Go</Button>");
    CountClicks("button");
    const glm::vec2 label = CentreOf("label");

    // The first finger owns the press: the second one neither clicks nor lifts the button when it
    // goes up.
    Touch(Down, label, 0);
    Touch(Down, label, 1);
    Touch(Up, label, 1);
    EXPECT_EQ(CentreOf("label"), label - glm::vec2(0, 9));
    EXPECT_EQ(clicks, 0);
    Touch(Up, label, 0);
    EXPECT_EQ(CentreOf("label"), label);
    EXPECT_EQ(clicks, 1);

    Touch(Down, label);
    // Switching the button off while it is held drops the press, so the label rises and the
    // release does not click.
    ComponentOf<Button>("button").SetInteractable(false);
    Touch(Up, label);
    Tap(label);
    EXPECT_EQ(CentreOf("label"), label);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    Show("<Slider id='slider' width='488' min='10' max='20'/>");
    auto& slider = ComponentOf<Slider>("slider");
    std::vector<float> values;
    slider.Listen(slider.OnValueChanged, [&](float value) { values.push_back(value); });

    Touch(Up, Drag({960, 540}, {100, 0}, 4));
    slider.SetValueWithoutNotify(12.5f);
    // The knob travels 400 of the 488, so 100 of finger is worth 2.5. The press at the centre
    // gives 15 and the next moves 17.5 and 20; beyond the end the value no longer changes and
    // nothing is announced.
    EXPECT_THAT(values, testing::ElementsAre(15, 17.5f, 20));
    // 12.5 lies a quarter along the 400, 100 left of the centre: the silent change still moves the
    // knob.
    EXPECT_EQ(CentreOf("SliderKnob"), glm::vec2(860, 540));
}

TEST_F(ControlsTest, ADragFromAButtonScrollsAndGlidesWithoutClickOrLayout) {
    ScrollView& list = ShowList();
    CountClicks("button");
    Touch(Up, Drag({960, 400}, {0, 20}, 10));
    const auto visits = engine.Layout().Visits();
    // The finger went 200 of the 2000. The tolerance of 30 units allows for the stretch before a
    // touch counts as a drag.
    EXPECT_NEAR(list.Position(), 0.1f, 0.015f);

    RunSeconds(3);
    EXPECT_GT(list.Position(), 0.2f);
    EXPECT_EQ(clicks, 0);
    // Scrolling only shifts the content, so not one node is laid out again.
    EXPECT_EQ(engine.Layout().Visits(), visits);
    EXPECT_EQ(engine.Pointers().HitTest(CentreOf("button")), nullptr) << "it is clipped";
}

TEST_F(ControlsTest, ATapStopsARacingListAndPressesNothing) {
    ScrollView& list = ShowList();
    CountClicks("button");
    Touch(Up, Drag({960, 400}, {0, 20}, 4));
    // The height of 700 is near the list's top edge at 740, where the button stays under the
    // finger until the list has scrolled 360.
    Tap({960, 700});
    const float stopped = list.Position();
    RunSeconds(1);
    EXPECT_EQ(list.Position(), stopped);
    EXPECT_EQ(clicks, 0);

    // The list stands still now, so the same tap reaches the button.
    Tap({960, 700});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListGivesAtItsEndAndSpringsBack) {
    ShowList();
    const float home = CentreOf("button").y;
    const glm::vec2 finger = Drag({960, 700}, {0, -50}, 12);
    // The finger has pulled 600 beyond the start of the list, which gives way by only about 100.
    EXPECT_NEAR(home - CentreOf("button").y, 100, 40);
    Touch(Up, finger);
    RunSeconds(1);
    EXPECT_EQ(CentreOf("button").y, home);
}

TEST_F(ControlsTest, AListTakesWheelAndBarAndHidesTheBarWhenAllFits) {
    ScrollView& list = ShowList();
    engine.Pointers().Push(WheelInput{{960, 540}, -100});
    RunFrames(1);
    // The wheel asks for far more than there is, and the list stops at its end.
    EXPECT_EQ(list.Position(), 1);

    const glm::vec2 finger = Drag(CentreOf("ScrollThumb"), {0, 50}, 2);
    Touch(Up, finger);
    RunSeconds(1);
    EXPECT_NEAR(CentreOf("ScrollThumb").y, finger.y, 0.01f);

    NodeNamed("rest").Destroy();
    RunFrames(1);
    EXPECT_FALSE(NodeNamed("ScrollBar").IsActive());
    // With 400 of content left, the list is back at its start and the hidden bar takes no room
    // from the button.
    EXPECT_EQ(Box("button"), Box("list"));
}

TEST_F(ControlsTest, AHorizontalListCanBePositionedAsSoonAsItIsFilled) {
    Show("<ScrollView id='list' style='horizontal' width='400'/>");
    auto& list = ComponentOf<ScrollView>("list");
    list.Content().CreateChild("wide").SetSize({1000, 100});
    // No frame has run since the child was added, so the content must be measured here. Half of
    // the 1000 - 400 to scroll puts the child's centre on the list's.
    list.SetPosition(0.5f);
    EXPECT_EQ(CentreOf("wide").x, 960);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAboveEverything) {
    // The mask is only as high as the menu, and the second canvas covers everything above it. The
    // opened list has to escape both to be tapped.
    Show("<Mask anchor='bottom' size='400 110'><Dropdown id='menu' options='a, b, c'/></Mask>");
    Open("<Canvas order='50'><Image color='ink' anchor='fill' margin='0 0 0 110'/></Canvas>", "Cover");
    auto& menu = ComponentOf<Dropdown>("menu");
    std::vector<int> chosen;
    menu.Listen(menu.OnValueChanged, [&](int index) { chosen.push_back(index); });

    Tap("menu");
    EXPECT_GE(NodeNamed("DropdownList").WorldRect().min.y, 0);
    Tap(NodeNamed("ScrollContent").Children().at(1)->WorldRect().Centre());
    Tap("menu");
    // A tap elsewhere closes the list and chooses nothing, so just the one choice is heard.
    Tap({5, 5});
    EXPECT_THAT(chosen, testing::ElementsAre(1));
    EXPECT_EQ(menu.Label().GetText(), "b");
    EXPECT_FALSE(NodeNamed("DropdownList").IsShown());
}

}  // namespace
}  // namespace Quillmere
