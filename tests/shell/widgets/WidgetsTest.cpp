/*
 * Tries the small shell widgets in a launched game: badges, tooltips, help texts, pictures and a
 * paged list. Widgets come from a factory, from a scene the loader adds or from markup, and are
 * then found again by the names of their nodes. Much of what is checked happens over time, so the
 * cases run frames or seconds before they look. Animations are caught at their start or near their
 * end, and pictures only after their load has had time to finish.
 */
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "shell/widgets/FloatingHelpText.h"
#include "shell/widgets/GrowthState.h"
#include "shell/widgets/Tooltip.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

struct Widgets : GameTest {
    Widgets() { Launch(); }

    template <class View>
    typename View::Factory FactoryFor(std::string_view templateName) {
        // Combines the scope, the template and the shared parent, so a case can create any view
        // without markup of its own.
        return {engine.ApplicationScope(), templateName, Services().widgets.genericParent};
    }
    Tooltip& OpenTooltip() {
        Services().sceneLoader.AddSceneAsync(Tooltip::SCENE_NAME);
        RunFrames(1);
        return ComponentOf<Tooltip>("Tooltip");
    }
};

TEST_F(Widgets, ABadgePopsOnlyWhenItsLevelChanges) {
    Open("<Canvas><Use template='AttentionBadge'/></Canvas>");
    auto& badge = ComponentOf<AttentionBadgeUI>("AttentionBadge");
    const auto& image = ComponentOf<Image>("BadgeImage");
    const auto pops = [&](AttentionLevel level) {
        // A pop starts from scale zero. The second lets an earlier pop finish, so a zero read
        // right after the call can only come from a new one.
        RunSeconds(1);
        badge.SetAttentionBadgeLevel(level);
        return image.GetNode().Scale().x == 0;
    };
    EXPECT_FALSE(image.GetNode().IsShown());

    EXPECT_TRUE(pops(AttentionLevel::Low));
    const Sprite* low = image.GetSprite();
    EXPECT_TRUE(pops(AttentionLevel::High));
    EXPECT_NE(image.GetSprite(), low);
    EXPECT_FALSE(pops(AttentionLevel::High));
    EXPECT_FALSE(pops(AttentionLevel::None));
    EXPECT_FALSE(image.GetNode().IsShown());

    badge.SetTemporaryHidden(true);
    // A level set while the badge is hidden is kept, and shows once the hiding ends.
    badge.SetAttentionBadgeLevel(AttentionLevel::Low);
    EXPECT_FALSE(image.GetNode().IsShown());
    badge.SetTemporaryHidden(false);
    EXPECT_TRUE(image.GetNode().IsShown());
}

TEST_F(Widgets, ATooltipStandsAboveItsAnchorAndStaysOnScreen) {
    // A small screen with its upper right corner at (960, 540), which the expected positions below
    // rely on.
    engine.SetScreen({{960, 540}});
    Tooltip& tooltip = OpenTooltip();
    const auto placed = [&](glm::vec2 anchor, glm::vec2 offset = {}) {
        return tooltip.Setup("Shears", "Good for brambles.", anchor, offset).GetNode().WorldRect();
    };

    // Centred at 400 - 30 = 370. The lower edge lies 25 above the shifted anchor: 200 + 10 + 25 =
    // 235.
    EXPECT_NEAR(placed({400, 200}, {-30, 10}).Centre().x, 370, 0.01);
    EXPECT_NEAR(placed({400, 200}, {-30, 10}).min.y, 235, 0.01);
    // Too near the upper right, so the tooltip is pushed back until its corner meets that of the
    // screen; the next line does the same at the lower left.
    EXPECT_NEAR(glm::distance(placed({950, 530}).max, {960, 540}), 0, 0.01);
    EXPECT_NEAR(glm::length(placed({5, 5}, {0, -380}).min), 0, 0.01);
}

TEST_F(Widgets, ATouchBesideATooltipClosesItUnlessThatIsSuspended) {
    OpenTooltip();
    auto& assistant = *engine.Scenes().Find<PlaceholderUISceneAssistant>();
    assistant.SetInputBlockerTappable(false);
    // The same tap is made twice, so only the switch of the blocker can explain the different
    // outcome.
    Tap({10, 10});
    EXPECT_TRUE(engine.Scenes().FindScene(Tooltip::SCENE_NAME));

    assistant.SetInputBlockerTappable(true);
    Tap({10, 10});
    EXPECT_FALSE(engine.Scenes().FindScene(Tooltip::SCENE_NAME));
}

TEST_F(Widgets, AnOverlayThatIsRemovedLeavesNoBlockerBehind) {
    OpenTooltip();
    // This blocker is built by hand, and must go along with the scene it was built for.
    engine.Scenes().Find<PlaceholderUISceneAssistant>()->BuildInputBlocker(false, 0.5f);
    Services().sceneLoader.RemoveSceneAsync(Tooltip::SCENE_NAME);
    RunFrames(1);
    EXPECT_FALSE(engine.Scenes().Find<InputBlocker>());
}

TEST_F(Widgets, AHelpTextRisesFadesAndGoes) {
    assets.Write("Templates/Help.xml",
                 "<Template><Text id='help'><FloatingHelpText textComponent='#help'/></Text></Template>");
    // A handle instead of a reference, because the text destroys its own node and the handle then
    // turns empty.
    const Handle<Node> node = &FactoryFor<FloatingHelpText>("Help").Create({2, 1}).GetNode();
    RunSeconds(1);
    EXPECT_EQ(node->Get<Text>()->GetColor().a, 1);
    RunSeconds(3.1);
    EXPECT_LT(node->Get<Text>()->GetColor().a, 0.1);
    // After 1 + 3.1 = 4.1 seconds the text has risen by about 4.2, from y 1 to 5.2, and has almost
    // faded. Another 0.2 seconds and it is gone.
    EXPECT_NEAR(glm::distance(node->Position(), {2, 5.2}), 0, 0.02);
    RunSeconds(0.2);
    EXPECT_FALSE(node);
}

TEST_F(Widgets, PicturesArriveLaterAndOnlyForWidgetsThatAreStillThere) {
    // Destroyed before any frame runs, so the picture arrives for a widget that no longer exists
    // and must be ignored.
    Services().widgets.yieldItem.Create("ITEM_HC", 1).GetNode().Destroy();
    FactoryFor<GrowthState>("GrowthState").Create("FLOWER_TEST", GrowStage::Active, 0).GetNode().Destroy();
    Services().widgets.yieldItem.Create("ITEM_NECTAR", 12);
    FactoryFor<GrowthState>("GrowthState").Create("FLOWER_TEST", GrowStage::Seedling, 1);
    RunFrames(3);

    EXPECT_EQ(ComponentOf<Text>("YieldAmount").GetText(), "12");
    EXPECT_EQ(ComponentOf<Image>("YieldIcon").GetSprite(),
              engine.Assets().Find<Sprite>(AssetLoader::GetItemPath("ITEM_NECTAR")));
    EXPECT_TRUE(ComponentOf<Image>("FlowerImage").GetSprite());
    // One interaction as a seedling asks for grow_2, and two ask for grow_3 in the next case. The
    // image has a sprite in spite of the warning.
    EXPECT_THAT(TakeLogged(LogType::Warning), testing::Contains(testing::HasSubstr("FLOWER_TEST/grow_2")));
}

TEST_F(Widgets, AScenePlacesThemWithWhatTheyShow) {
    Open(R"(<Canvas>
              <Use template='AttentionBadge' level='High'/>
              <Use template='YieldItem' item='ITEM_NECTAR' amount='7'/>
              <Use template='GrowthState' flower='FLOWER_TEST' stage='Seedling' interactions='2'/>
            </Canvas>)");
    RunFrames(3);
    EXPECT_TRUE(ComponentOf<Image>("BadgeImage").GetNode().IsShown());
    EXPECT_EQ(ComponentOf<AttentionBadgeUI>("AttentionBadge").CurrentAttentionLevel(), AttentionLevel::High);
    EXPECT_EQ(ComponentOf<Text>("YieldAmount").GetText(), "7");
    EXPECT_EQ(ComponentOf<Image>("YieldIcon").GetSprite(),
              engine.Assets().Find<Sprite>(AssetLoader::GetItemPath("ITEM_NECTAR")));
    EXPECT_THAT(TakeLogged(LogType::Warning), testing::Contains(testing::HasSubstr("FLOWER_TEST/grow_3")));
}

TEST_F(Widgets, APagedListMovesByItsViewportAndStopsAtBothEnds) {
    Open(R"(<Canvas>
              <CustomScrollView viewport='#viewport' contents='#list'/>
              <Mask id='viewport' size='300'><Column id='list' anchor='fill-top' height='800' gap='10'/></Mask>
              <Button name='up' onClick='ScrollUp' y='300'/><Button name='down' onClick='ScrollDown' y='-300'/>
            </Canvas>)");
    // Each tap moves the list by the viewport's 300, between the stops at -5 and 505. From 295 a
    // step down would reach 595 and is held at 505, which is 800 - 300 and 5 more; from 205 a step
    // up would reach -95 and is held at -5.
    for (const auto& [button, position] :
         {std::pair{"up", -5}, {"down", 295}, {"down", 505}, {"up", 205}, {"up", -5}}) {
        Tap(button);
        // Gives the scrolling time to come to rest before the position is read.
        RunSeconds(1);
        EXPECT_NEAR(NodeNamed("list").AnchoredPosition().y, position, 0.01);
    }
}

}  // namespace
}  // namespace Quillmere
