#include "core/items/Inventory.h"
#include "engine/scene/SceneManager.h"
#include "hud/feedback/view/ItemFeedbackElement.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "support/WithWorld.h"
#include "world/expeditions/view/CollectExpeditionCompleteRewards.h"
#include "world/expeditions/view/ExpeditionCompletePanel.h"
#include "world/expeditions/view/ExpeditionInProgressPanel.h"
#include "world/expeditions/view/ExpeditionStartPanel.h"

namespace Quillmere {
namespace {

class ExpeditionPanelsTest : public WithWorld<GameTest> {
protected:
    // Stories of their own: with three rewards and with two and no bonus, and one whose bonus two explorers
    // make sure of.
    ExpeditionPanelsTest() {
        AddData("ExpeditionData", R"(
            {"ID": "STORY_TRIO", "ExpeditionTime": 60, "BeePower": 100,
             "RewardItems": ["ITEM_PLANK:1", "ITEM_HC:1", "ITEM_NECTAR:1"]},
            {"ID": "STORY_DUO", "ExpeditionTime": 60, "BeePower": 100, "RewardItems": ["ITEM_PLANK:1", "ITEM_HC:1"]},
            {"ID": "STORY_BONUS", "ExpeditionTime": 60, "BeePower": 50, "BeePowerBonus": 100,
             "RewardItems": ["ITEM_PLANK:1"], "BonusItems": ["ITEM_HC:1"]})");
        AddData("CampaignData", R"(
            {"ID": "C_TRIO", "ExpeditionList": ["STORY_TRIO"]}, {"ID": "C_DUO", "ExpeditionList": ["STORY_DUO"]},
            {"ID": "C_BONUS", "ExpeditionList": ["STORY_BONUS"]})");
    }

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
// Off screen is beyond a notch as well, by the notch's pixels, as the visit button's is.
TEST_F(ExpeditionPanelsTest, TheCollectButtonSlidesInWhileAResultWaitsAndOpensTheOldest) {
    engine.SetScreen({.size = {1280, 720}, .unsafe = {.left = 40}});
    Services().sceneLoader.AddSceneAsync("ExpeditionCollectHUD");
    RunFrames(3);
    const float hidden = CollectButtonX();
    EXPECT_FLOAT_EQ(hidden, -288 - 50);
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

// Each reward is paid from its portrait on the clipboard, so it rises from there as the panel closes.
TEST_F(ExpeditionPanelsTest, TheRewardsOfACollectedResultRiseFromTheirPortraits) {
    Explore("SITE_GROVE", 2);
    RunSeconds(0.5);
    Services().expeditionManager.DisplayNextExpeditionCompleteUI();
    RunFrames(3);
    auto* panel = engine.Scenes().Find<ExpeditionCompletePanel>();
    ASSERT_NE(panel, nullptr);
    const std::optional<ViewContext> slot = Services().viewContextManager.TryGetContext("ExpeditonReward_0");
    ASSERT_TRUE(slot);
    panel->ExpeditionCompleteButtonClick();
    RunSeconds(0.1);
    const auto rising = engine.Scenes().FindNode("FeedbackFlights")->FindAll<ItemFeedbackElement>();
    ASSERT_EQ(rising.size(), 1u);
    EXPECT_EQ(rising[0]->GetNode().Position().x, slot->FeedbackPosition.x);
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

// The result says what came of each roll: a failed story of more than two rewards and no bonus is crossed out
// as a whole, and a missed bonus is crossed out in its own box.
TEST_F(ExpeditionPanelsTest, TheResultShowsEachRollAndItsButtonSaysWhatItWillDo) {
    struct Case {
        const char* name;
        const char* expeditionID;
        int explorers;
        const char* button;
        bool storyCrossed, bonusShown, bonusCrossed;
    };
    Services().inventory.AddAmount("ITEM_NECTAR", 5);
    Explore("STORY_FOG", 1)->MarkMissionCompleteAndRewardPlayer();
    Expeditions().AddCampaign("C_TRIO");
    Expeditions().AddCampaign("C_DUO");
    Expeditions().AddCampaign("C_BONUS");
    RunFrames(2);
    for (const Case& c : std::vector<Case>{
             {"three rewards, failed", "STORY_TRIO", 1, "Finish", true, false, false},
             {"two rewards, failed", "STORY_DUO", 1, "Finish", false, false, false},
             {"three rewards, won", "STORY_TRIO", 2, "Collect", false, false, false},
             {"the bonus missed", "STORY_POND", 3, "Collect", false, true, true},
             {"the bonus won", "STORY_BONUS", 2, "Collect", false, true, false},
         }) {
        SCOPED_TRACE(c.name);
        random.values = {1, 1};  // every roll that is left to chance fails
        const auto expedition = Explore(c.expeditionID, c.explorers);
        Services().expeditionManager.DisplayNextExpeditionCompleteUI();
        RunFrames(3);
        auto* panel = engine.Scenes().Find<ExpeditionCompletePanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetExpedition(), expedition);
        EXPECT_EQ(NodeNamed("CollectButton").Find<Text>()->GetText(), c.button);
        EXPECT_EQ(NodeNamed("BaseLost").IsActive(), std::string_view(c.button) == "Finish");
        EXPECT_EQ(NodeNamed("StoryLost").IsActive(), c.storyCrossed);
        EXPECT_EQ(NodeNamed("BonusBox").IsActive(), c.bonusShown);
        EXPECT_EQ(c.bonusShown && NodeNamed("BonusLost").IsActive(), c.bonusCrossed);
        // Confirmed without the map, which this island does not draw.
        panel->OnCloseRequested();
        RunFrames(2);
        expedition->MarkMissionCompleteAndRewardPlayer();
        RunFrames(2);
        while (ShownDialog()) AnswerDialog();
    }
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
