/*
 * Opens the bee panel and the discovery banner in a launched game and reads their nodes by name.
 * Bees join through the inventory, which may raise a dialog that has to be answered before going
 * on. The panel is loaded as a scene, while the banner comes from a factory and a template.
 */
#include "garden/bees/view/BeeInfoUI.h"
#include "garden/plants/view/NewFlowerDiscoveredPanel.h"
#include "shell/widgets/BeePortraitDisplay.h"
#include "support/GardenTest.h"

namespace Quillmere {
namespace {

struct BeePanels : GardenTest {
    // Loading takes frames, so the panel can be looked up only after two of them. The scene owns
    // it, and the reference is good for as long as the scene is open.
    BeeInfoUI& OpenBeeInfo() {
        Services().sceneLoader.AddSceneAsync(BeeInfoUI::SCENE_NAME);
        RunFrames(2);
        return *engine.Scenes().Find<BeeInfoUI>();
    }
    int RankBadges() { return std::ssize(NodeNamed("BeeRanks").Children()); }
};

TEST_F(BeePanels, EachSelectionShowsFiveRanksOfThatBeeAndHerRoleWithoutABonusAtRankOne) {
    Launch();
    for (const char* bee : {"BEE_GARDENER_02", "BEE_EXPLORER_01"}) {
        Services().inventory.AddAmount(bee, 1);
        if (ShownDialog()) AnswerDialog();
    }
    BeeInfoUI& panel = OpenBeeInfo();
    EXPECT_EQ(std::ssize(NodeNamed("BeeRoster").Children()), 3);
    // Beatrice comes last because the checks below read the panel as she leaves it, at rank 1. The
    // badges are counted after each choice, so ones left over from the bee before would show.
    for (const char* bee : {"BEE_GARDENER_02", "BEE_EXPLORER_01", BEATRICE}) {
        panel.SelectBee(bee);
        RunFrames(1);
        EXPECT_EQ(RankBadges(), BeeInfoUI::RANKS) << bee;
    }
    EXPECT_EQ(ComponentOf<Text>("BeeRole").GetText(), "Role: Gardener");
    EXPECT_EQ(ComponentOf<Text>("BeeFullName").GetText(),
              Services().dataStore.BeeData().Get(BEATRICE).FullName);
    EXPECT_FALSE(NodeNamed("BeeBonus").IsActive());
    // Selecting refreshes the roster, which must not add anyone again.
    EXPECT_EQ(std::ssize(NodeNamed("BeeRoster").Children()), 3);
}

// A bee who joins while the panel is open takes one place in the roster at the next selection, and no one
// else is listed twice.
TEST_F(BeePanels, ABeeWhoJoinsWhileThePanelIsOpenIsListedOnce) {
    Launch();
    BeeInfoUI& panel = OpenBeeInfo();
    ASSERT_EQ(std::ssize(NodeNamed("BeeRoster").Children()), 1);
    Services().inventory.AddAmount("BEE_GARDENER_02", 1);
    if (ShownDialog()) AnswerDialog();
    panel.SelectBee(BEATRICE);
    RunFrames(2);
    std::vector<std::string> listed;
    for (const Node* portrait : NodeNamed("BeeRoster").Children())
        listed.push_back(portrait->Get<BeePortraitDisplay>()->GetBee()->EntityID());
    // The order counts too: the newcomer goes behind the bee who was already listed.
    EXPECT_THAT(listed, testing::ElementsAre(BEATRICE, "BEE_GARDENER_02"));
}

TEST_F(BeePanels, TheDiscoveryBannerWaitsBeyondTheRightEdgeAndNamesTheFlower) {
    Launch();
    // The factory finds its template by name, so the built one is copied to the name used below. A
    // template that is absent throws here.
    assets.Write("Templates/Banner.xml", builtAssets.Read("Templates/NewFlowerDiscoveredPanel.xml").value());
    const NewFlowerDiscoveredPanel::Factory banners{engine.ApplicationScope(), "Banner",
                                                    Services().widgets.genericParent};
    NewFlowerDiscoveredPanel& banner = banners.Create("FLOWER_DAISY", true);
    Node& holder = NodeNamed("BannerHolder");
    const float scale = holder.FindAbove<Canvas>()->ScaleFactor();
    // Half the banner's width, scaled from canvas units to the screen, is added to the right edge.
    // Its centre therefore lies so far out that its left side just touches the edge.
    EXPECT_NEAR(holder.Position().x, scale * holder.Size().x * 0.5f + engine.GetScreen().size.x, 0.01);
    EXPECT_EQ(ComponentOf<Text>("DiscoveredName").GetText(), "Daisy");
    RunFrames(1);
    // The star starts out transparent, before the panel has been animated.
    EXPECT_EQ(ComponentOf<Image>("Star1").GetColor().a, 0);

    banner.AnimatePanel(true);
    RunSeconds(0.7);
    EXPECT_NEAR(holder.LocalPosition().x, 0, 0.01);
}

}  // namespace
}  // namespace Quillmere
