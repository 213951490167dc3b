/*
 * Plays through level-ups in a launched game: experience goes into the inventory, the milestone
 * manager turns it into levels and rewards, and dialogs follow for the player to answer. Rewards
 * are paid during the call that adds the experience, while dialogs wait for one another. The tests
 * also cover what survives a save and when the review prompt appears.
 */
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

using Levels = GameTest;

TEST_F(Levels, ANewGameReachesLevelOneWithoutADialog) {
    Launch();
    EXPECT_EQ(Services().milestoneManager.PlayerLevel(), 1);
    EXPECT_TRUE(Services().milestoneManager.ShouldShowGardenIntroCutscene());
    EXPECT_FALSE(Services().milestoneManager.ShouldShowInitialCutscene());
    EXPECT_FALSE(ShownDialog());
}

TEST_F(Levels, ExperienceBuysOneLevelAtATimeEachPaidAtOnceAndShownInTurn) {
    ClearData("LevelUpRewardData");
    AddData("LevelUpRewardData", R"({"ID": "LEVEL_000"}, {"ID": "LEVEL_001", "XPToLevelUp": 10},
        {"ID": "LEVEL_002", "XPToLevelUp": 20, "RewardItems": ["ITEM_XP:15", "ITEM_HC:3"]},
        {"ID": "LEVEL_003", "XPToLevelUp": 1, "RewardItems": ["ITEM_NECTAR:7"], "Cutscene": "CUTSCENE_LEVEL_003"})");
    Launch();
    TakeAnalytics();
    std::vector<std::string> contexts;
    const Subscription paying = Services().itemManager.OnItemChanged.Subscribe(
        [&](auto, const std::string& id, int, int, const std::string& context) {
            contexts.push_back(id + '@' + context);
        });

    // Level 1 takes 10 of the 19 and leaves 9. The reward for level 2 adds 15, and of those 24 the
    // next level takes 20, which leaves 4.
    Services().inventory.AddAmount("ITEM_XP", 19);
    EXPECT_EQ(Services().milestoneManager.PlayerLevel(), 3);
    EXPECT_EQ(Held("ITEM_XP"), 4) << "the last level keeps what it is given";
    // The 15 XP paid for level 2 set off level 3 before that payment is heard here, so the nectar
    // of level 3 comes first. The number at the end is the item's place in its level's
    // RewardItems.
    EXPECT_THAT(contexts, ElementsAre("ITEM_NECTAR@LevelUpReward_0", "ITEM_XP@LevelUpReward_0",
                                      "ITEM_HC@LevelUpReward_1"));
    // Level 3 is reached inside the payment for level 2, so its event is sent first. The dialogs
    // below still come in rising order.
    EXPECT_THAT(TakeAnalytics(), ElementsAre("LevelUp(Level=3)", "LevelUp(Level=2)"));

    for (const char* title : {"2", "3"}) {
        EXPECT_EQ(ShownDialog().value().TitleKey, title);
        AnswerDialog();
    }
    EXPECT_THAT(TakeLogged(LogType::Info),
                testing::Contains("Cutscenes Disabled, would have played CUTSCENE_LEVEL_003"));
    EXPECT_EQ(Held("ITEM_NECTAR"), 7);
}

TEST_F(Levels, DiscoveriesAndRecipeUsesSurviveASave) {
    Launch();
    MilestoneManager& milestones = Services().milestoneManager;
    Services().inventory.RemoveAmount("ITEM_HC", 1);
    milestones.IncrementRecipeUse("RECIPE_JAM");
    milestones.IncrementRecipeUse("RECIPE_JAM");
    Relaunch();

    EXPECT_TRUE(milestones.DiscoveredItems().contains("ITEM_HC"));
    // The two saved uses read as 0 until the recipe has been marked as seen.
    EXPECT_EQ(milestones.GetRecipeNumUses("RECIPE_JAM"), 0);
    milestones.SetRecipeToSeen("RECIPE_JAM");
    EXPECT_EQ(milestones.GetRecipeNumUses("RECIPE_JAM"), 2);
}

TEST_F(Levels, LevelSevenAsksForAReviewFiveSecondsAfterTheLastDialog) {
    assets.Write("Config/WebPages.json", R"({"StorePage": "https://example.org/store"})");
    WriteSave(SaveWith(5, {{"ITEM_XP", 20}}));
    Launch();
    AnswerDialog();
    // More than five seconds pass here with a dialog still open, and the wait starts over from its
    // answer: 4.5 s show nothing, and 0.5 s more complete the five.
    RunSeconds(6);
    AnswerDialog();
    RunSeconds(4.5);
    EXPECT_FALSE(ShownDialog());
    RunSeconds(0.5);
    // Empties the record so that the check below sees just the answer to the prompt.
    TakeAnalytics();

    EXPECT_EQ(ShownDialog().value().TitleKey, "Having fun?");
    AnswerDialog(true);
    EXPECT_EQ(ShownDialog().value().TitleKey, "Review");
    AnswerDialog(true);
    EXPECT_THAT(TakeAnalytics(), ElementsAre("UserHavingFun(Response=Yes)"));
    EXPECT_THAT(device.system.urls, ElementsAre("https://example.org/store?id=org.example.quillmere"));
    EXPECT_FALSE(Services().reviewPromptManager.IsRequestPending());
}

}  // namespace
}  // namespace Quillmere
