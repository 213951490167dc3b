#include "core/items/Inventory.h"
#include "engine/scene/SceneManager.h"
#include "shell/scenes/SceneLoader.h"
#include "support/WithWorld.h"
#include "world/expeditions/view/CollectExpeditionCompleteRewards.h"
#include "world/expeditions/view/ExpeditionCompletePanel.h"
#include "world/expeditions/view/ExpeditionInProgressPanel.h"
#include "world/expeditions/view/ExpeditionStartPanel.h"

namespace Quillmere {
namespace {

class ExpeditionPanelsTest : public WithWorld<GameTest> {
protected:
    void SetUp() override {
        Launch();
        AdoptExplorers();
        OpenMeadow();
    }

    template <class Panel>
    Panel& OpenPanel(const char* scene, const std::shared_ptr<Expedition>& expedition) {
        SceneManager& scenes = engine.Scenes();
        // As a marker does: the scene stays after its panel has closed.
        if (Services().sceneLoader.IsSceneLoaded(scene)) Services().sceneLoader.RemoveSceneAsync(scene);
        Services().sceneLoader.AddSceneAsync(scene, [&scenes, expedition, scene](bool) {
            if (Panel* panel = scenes.FindScene(scene)->Root().Find<Panel>()) panel->Setup(expedition);
        });
        RunFrames(3);
        return *Handle<Panel>(engine.Scenes().Find<Panel>());
    }
    float CollectButtonX() { return NodeNamed("CollectRoot").AnchoredPosition().x; }
};

// It stands off screen while nothing waits, slides in once for any number of results, and out with the last.
TEST_F(ExpeditionPanelsTest, TheCollectButtonSlidesInWhileAResultWaitsAndOpensTheOldest) {
    Services().sceneLoader.AddSceneAsync("ExpeditionCollectHUD");
    RunFrames(3);
    const float hidden = CollectButtonX();
    EXPECT_LT(hidden, -150);
    EXPECT_FALSE(ComponentOf<CollectExpeditionCompleteRewards>("CollectRoot").AnyExpeditionsComplete());

    const auto meadow = Explore("STORY_MEADOW", 1);
    Explore("SITE_GROVE", 2);  // a second result, which moves nothing more
    RunSeconds(0.5);
    EXPECT_TRUE(ComponentOf<CollectExpeditionCompleteRewards>("CollectRoot").AnyExpeditionsComplete());
    EXPECT_FLOAT_EQ(CollectButtonX(), 0);

    // Opened while they wait, it stands where it slid to.
    Services().sceneLoader.RemoveSceneAsync("ExpeditionCollectHUD");
    RunFrames(2);
    Services().sceneLoader.AddSceneAsync("ExpeditionCollectHUD");
    RunFrames(3);
    EXPECT_FLOAT_EQ(CollectButtonX(), 0);

    Tap("CollectExpeditionResults");
    RunFrames(3);
    auto* panel = engine.Scenes().Find<ExpeditionCompletePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetExpedition(), meadow);
    panel->ExpeditionCompleteButtonClick();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(CollectButtonX(), 0);  // the grove still waits

    Services().expeditionManager.DisplayNextExpeditionCompleteUI();
    RunFrames(3);
    engine.Scenes().Find<ExpeditionCompletePanel>()->ExpeditionCompleteButtonClick();
    RunSeconds(0.5);
    EXPECT_FALSE(ComponentOf<CollectExpeditionCompleteRewards>("CollectRoot").AnyExpeditionsComplete());
    EXPECT_FLOAT_EQ(CollectButtonX(), hidden);
}

// Each reward's count stands beside its own icon, tucked under its edge only, and clear of the reward before.
TEST_F(ExpeditionPanelsTest, EachRewardCountStandsClearOfTheIcons) {
    Services().inventory.AddAmount("ITEM_NECTAR", 5);
    Explore("STORY_FOG", 1)->MarkMissionCompleteAndRewardPlayer();
    RunFrames(2);
    // Two planks, and three gems for the bonus.
    OpenPanel<ExpeditionStartPanel>("ExpeditionStartPanel", Expeditions().AllExpeditions().at("STORY_POND"));
    const auto rewards = NodeNamed("Rewards").Children();
    ASSERT_EQ(rewards.size(), 3u);
    int counted = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        SCOPED_TRACE(i);
        const Node& pill = *rewards[i]->FindNode("CompactAmount");
        if (!pill.IsActive()) continue;
        ++counted;
        const Rect icon = rewards[i]->FindNode("RewardImage")->WorldRect();
        const Rect count = pill.WorldRect();
        EXPECT_LT(count.max.x - icon.min.x, icon.Size().x * 0.15f);
        EXPECT_GT(count.max.x, icon.min.x - icon.Size().x * 0.15f);  // still its own
        if (i > 0) EXPECT_GE(count.min.x, rewards[i - 1]->FindNode("RewardImage")->WorldRect().max.x);
    }
    EXPECT_EQ(counted, 2);
}

// Under half a minute a hurry is free: nothing is taken, and nothing is logged as spent.
TEST_F(ExpeditionPanelsTest, AHurryPaysByTheTimeLeftAndBringsUpTheResult) {
    struct Case {
        const char* name;
        const char* expeditionID;
        int secondsLeft;
        bool costs;
    };
    Services().inventory.AddAmount("ITEM_NECTAR", 5);
    for (const Case& c : std::vector<Case>{{"with 25 s left", "STORY_MEADOW", 25, false},
                                           {"with 50 s left", "STORY_FOG", 50, true}}) {
        SCOPED_TRACE(c.name);
        Services().inventory.AddAmount("ITEM_HC", 10);
        const int held = Held("ITEM_HC");
        const auto meadow = SendOut(c.expeditionID, Explorers(1));
        Skip(std::chrono::seconds(60 - c.secondsLeft));
        auto& panel = OpenPanel<ExpeditionInProgressPanel>("ExpeditionInProgressPanel", meadow);
        TakeAnalytics();
        panel.HurryExpedition();
        EXPECT_TRUE(meadow->IsComplete());
        RunFrames(3);
        EXPECT_EQ(Held("ITEM_HC") < held, c.costs);
        const auto logged = TakeAnalytics();
        const bool sank =
            std::ranges::any_of(logged, [](const std::string& e) { return e.starts_with("HCSink"); });
        EXPECT_EQ(sank, c.costs);
        auto* result = engine.Scenes().Find<ExpeditionCompletePanel>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetExpedition(), meadow);
        result->OnCloseRequested();  // the result keeps waiting
        RunFrames(2);
        EXPECT_EQ(Expeditions().PeekCompleteExpeditions(), meadow);
        meadow->MarkMissionCompleteAndRewardPlayer();
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Quillmere
