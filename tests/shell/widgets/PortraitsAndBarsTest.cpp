/*
 * Builds item portraits, progress bars and seedling rows in a launched game and reads the
 * resulting nodes: which are active, what their texts say and how far their anchors reach.
 * Portraits load their picture later, so the cases run frames between creating one and reading its
 * parts. Bar positions are fractions of the track, which makes the expected values independent of
 * where the bar stands on the screen. Several cases set up the same widget twice, to show that
 * nothing of the first setup remains.
 */
#include "engine/scene/Template.h"
#include "shell/widgets/ItemPortraitDisplay.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/SeedlingProgressBar.h"
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

using Style = ItemPortraitAmountStyle;

struct PortraitsAndBars : GardenTest {
    PortraitsAndBars() { Launch(); }

    ItemPortraitDisplay& Portrait(const ItemAmount& item, Style style, bool hint = true) {
        return Services().widgets.itemPortrait.Create(item, style, hint);
    }
    // The part must exist in the template, since the node found is used without a check.
    static bool Shows(const ItemPortraitDisplay& portrait, std::string_view part) {
        return portrait.GetNode().FindNode(part)->IsActive();
    }
    // The hint is switched through its image, not its node, so IsActive would not tell.
    static bool Hints(const ItemPortraitDisplay& portrait) {
        return portrait.GetNode().FindNode("ClickForMore")->Get<Image>()->IsEnabled();
    }

    // A bar 100 wide and 20 tall.
    ProgressBar& Bar() {
        Open(R"(<Canvas><Node id="Track" size="100 20">
            <ProgressBar subBarRoot="#Sub" dividerRoot="#Dividers" dividerTemplate="ProgressBarDivider"
                         mainBarFGImage="#MainFG" mainBarBGImage="#MainBG" subBarFGImage="#SubFG" subBarBGImage="#SubBG"
                         mainBarFGColor="go" mainBarBGColor="leaf" subBarFGColor="honey" subBarBGColor="deepHoney"
                         dividerMainBarColour="white" dividerSubBarColour="white" barIcon="#Icon"/>
            <Image id="MainBG" sprite="UI/SliderFill" anchor="0 0 1 1"/>
            <Image id="MainFG" sprite="UI/SliderFill" anchor="0 0 1 1"/>
            <Node id="Sub" anchor="fill"><Image id="SubBG" sprite="UI/SliderFill" anchor="0 0 1 1"/>
                                         <Image id="SubFG" sprite="UI/SliderFill" anchor="0 0 1 1"/></Node>
            <Node id="Dividers" anchor="fill"/>
            <Image id="Icon" sprite=""/>
          </Node></Canvas>)");
        return ComponentOf<ProgressBar>("Track");
    }
    // The right anchor of a filling, from 0 to 1, is the share of the track it covers.
    float Right(std::string_view node) { return NodeNamed(node).AnchorMax().x; }
    std::vector<float> Dividers() {
        std::vector<float> at;
        for (Node* divider : NodeNamed("Dividers").Children()) at.push_back(divider->AnchorMin().x);
        return at;
    }
};

TEST_F(PortraitsAndBars, APortraitCountsWhatIsHeldAndHintsOnlyAtWhatIsMissing) {
    Services().inventory.AddAmount("ITEM_NECTAR", 3);
    ItemPortraitDisplay& nectar = Portrait({"ITEM_NECTAR", 5}, Style::AmountOwnedOverAmount);
    // The count waits for the picture and appears only after frames have run.
    EXPECT_FALSE(Shows(nectar, "AmountOwned")) << "before its picture";
    RunFrames(2);
    EXPECT_TRUE(Shows(nectar, "AmountOwned"));
    EXPECT_EQ(nectar.GetNode().FindNode("AmountOwnedText")->Get<Text>()->GetText(), "3/5");
    nectar.SetTextColour();
    // In the danger colour of the cards, on the count's own plate.
    EXPECT_EQ(nectar.GetNode().FindNode("AmountOwnedText")->Get<Text>()->GetColor(),
              Color::FromHex("#ea5a3c"));
    EXPECT_TRUE(Hints(nectar));

    // Brings the stock from 3 to 5, so nothing is missing for the next portrait and the hint goes.
    Services().inventory.AddAmount("ITEM_NECTAR", 2);
    EXPECT_FALSE(Hints(Portrait({"ITEM_NECTAR", 5}, Style::AmountOwnedOverAmount)));
    EXPECT_FALSE(Hints(Portrait({BEATRICE, 1}, Style::Amount)));
    // Only 5 of 9 are held, which would call for the hint, but the last argument forbids it.
    EXPECT_FALSE(Hints(Portrait({"ITEM_NECTAR", 9}, Style::Amount, false)));
}

// "1240/15" stands under the icon, which makes room for it, and the icon takes its whole place again when the
// portrait is set up to show no such count.
TEST_F(PortraitsAndBars, ACountOfWhatIsHeldNeverCoversTheIcon) {
    Services().inventory.AddAmount("ITEM_NECTAR", 1240);
    ItemPortraitDisplay& nectar = Portrait({"ITEM_NECTAR", 15}, Style::AmountOwnedOverAmount);
    RunFrames(2);
    // Measured anew at each call, because the icon's place changes with every setup.
    const auto icon = [&] { return nectar.GetNode().FindNode("RewardImage")->WorldRect(); };
    const Rect count = nectar.GetNode().FindNode("AmountOwned")->WorldRect();
    ASSERT_TRUE(Shows(nectar, "AmountOwned"));
    // World y grows upwards, so the icon's lower edge must lie at or above the upper edge of the
    // count.
    EXPECT_GE(icon().min.y, count.max.y);
    EXPECT_LE(icon().max.y, nectar.GetNode().WorldRect().max.y);

    for (const Style style : {Style::Amount, Style::None}) {
        // Sets up the same portrait again, so the room made for the count has to be given back:
        // full height, and centred once more.
        nectar.Setup("ITEM_NECTAR", 15, style, true);
        RunFrames(2);
        EXPECT_FLOAT_EQ(icon().Size().y, 104) << static_cast<int>(style);
        EXPECT_FLOAT_EQ(icon().Centre().y, nectar.GetNode().WorldRect().Centre().y)
            << static_cast<int>(style);
    }
}

TEST_F(PortraitsAndBars, AnUndiscoveredFlowerIsAnUnknownSeedAndACompactAmountStandsAlone) {
    ItemPortraitDisplay& daisy = Portrait({"FLOWER_DAISY", 2}, Style::Amount);
    // The compact amount replaces the ordinary one, even though the style still asks for Amount.
    daisy.UseCompactAmount(20);
    RunFrames(2);
    EXPECT_EQ(daisy.GetNode().FindNode("RewardImage")->Get<Image>()->GetSprite(),
              engine.Assets().Find<Sprite>(AssetLoader::GetSeedPath(FlowerData::FLOWER_UNKNOWN_ID)));
    EXPECT_TRUE(Shows(daisy, "CompactAmount"));
    EXPECT_FALSE(Shows(daisy, "Amount"));
    EXPECT_EQ(daisy.GetNode().FindNode("CompactAmountText")->Get<Text>()->GetText(), "2");
    TakeLogged(LogType::Warning);
}

TEST_F(PortraitsAndBars, ABarNeverGetsNarrowerThanItIsTallAndDividesItsSteps) {
    ProgressBar& bar = Bar();
    // Dividers need the number of steps, which only Setup provides.
    EXPECT_THROW(bar.SetupSegmentDividers(std::nullopt), InvalidOperationError);

    // A fifth of the track is the stub, so a step of four is a fifth of the rest.
    bar.Setup(nullptr, false, 4);
    bar.SetupSegmentDividers(std::nullopt);
    bar.UpdateProgress(1, 1);
    // The stub takes 20 / 100 = 0.2 and leaves 0.8. One step of four ends at 0.2 + 0.8 * 1 / 4 =
    // 0.4, and the background, one step further, at 0.6. Four steps need three dividers, each on
    // an inner boundary.
    EXPECT_NEAR(Right("MainFG"), 0.4, 1e-5);
    EXPECT_NEAR(Right("MainBG"), 0.6, 1e-5);
    EXPECT_THAT(Dividers(), testing::Pointwise(testing::FloatNear(1e-5), {0.4f, 0.6f, 0.8f}));
    bar.UpdateProgress(0, 0);
    // Without any progress the filling is still as wide as the stub.
    EXPECT_NEAR(Right("MainFG"), 0.2, 1e-5);

    bar.Setup(nullptr, true, 12);
    bar.SetupSegmentDividers(std::nullopt);
    RunFrames(1);
    bar.UpdateProgress(2, 4);
    // With twelve steps the sub bar's background reaches ten of them, about 0.867, and its
    // foreground six, which is 0.6.
    EXPECT_NEAR(Right("SubBG"), 0.2 + 0.8 * 10 / 12, 1e-5);
    EXPECT_NEAR(Right("SubFG"), 0.2 + 0.8 * 6 / 12, 1e-5);
    // Twelve steps have eleven inner boundaries. Any of the three dividers from the first setup
    // still there would raise the count.
    EXPECT_EQ(Dividers().size(), 11u);
}

TEST_F(PortraitsAndBars, ASeedlingRowGreysTheStepsStillToCome) {
    assets.Write("Templates/Step.xml", "<Template><Image name='Step' color='white'/></Template>");
    Open(
        "<Canvas><Row id='Steps'><SeedlingProgressBar foregroundContentParent='#Steps' "
        "elementTemplate='Step'/></Row></Canvas>");
    auto& row = ComponentOf<SeedlingProgressBar>("Steps");
    row.Setup(1, 3);
    // The second setup replaces the first, leaving four steps, not seven. The first two keep the
    // template's white and the other two take the UNDONE colour.
    row.Setup(2, 4);
    RunFrames(1);
    std::vector<bool> grey;
    for (Node* step : NodeNamed("Steps").Children())
        grey.push_back(step->Get<Image>()->GetColor() == SeedlingProgressBar::UNDONE);
    EXPECT_THAT(grey, testing::ElementsAre(false, false, true, true));
}

}  // namespace
}  // namespace Quillmere
