/*
 * Plays expeditions on the small island of WithWorld and checks the manager's rules on cost,
 * power, rewards, campaigns, sites and saves. SetUp launches the game, adopts the explorers and
 * records the manager's events as short texts, which a test takes and compares in order. Runs go
 * through SendOut, which starts one, Explore, which also waits for it, and Win, which also
 * confirms the result. Chances depend on the bees' power, and a test fixes an uncertain roll by
 * filling `random.values` before the run ends.
 */
#include "support/Throws.h"
#include "support/WithWorld.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The first of the explorers, so she is on any run that Explore or Win sends with at least one
// bee, and her chores count it.
constexpr const char* VIVIAN = "BEE_EXPLORER_01";

class ExpeditionManagerTest : public WithWorld<GameTest> {
protected:
    // Launch has to come first, since it brings up the services used below. Listening starts last,
    // so the events of STORY_FOG and C001 appearing are not recorded. The 5 nectar are just the
    // cost of STORY_FOG.
    void SetUp() override {
        Launch();
        AdoptExplorers();
        Services().inventory.AddAmount("ITEM_NECTAR", 5);
        Hear(Expeditions().OnExpeditionCreated, "+");
        Hear(Expeditions().OnExpeditionStarted, "start ");
        Hear(Expeditions().OnExpeditionCompleted, "end ");
        Hear(Expeditions().OnExpeditionDestroyed, "-");
        Hear(Expeditions().OnCampaignCreated, "+");
        Hear(Expeditions().OnCampaignDestroyed, "-");
    }

    // Expeditions and campaigns share the prefixes "+" and "-"; the ID tells them apart.
    void Hear(Event<std::string>& event, std::string prefix) {
        listening.Listen(event, [this, prefix](const std::string& id) { _heard.push_back(prefix + id); });
    }
    // Empties the record too, so the next check sees only what happened since this one.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    // Confirms the result whether it was won or lost: with too little power and a high roll this
    // pays nothing.
    void Win(const std::string& id, int explorers) {
        Explore(id, explorers)->MarkMissionCompleteAndRewardPlayer();
    }
    Bee& Vivian() { return Services().beeManager.GetBee(VIVIAN); }
    // A chore's key is its type, an underscore and its target, so a chore without a target ends in
    // the underscore. `at` throws for an unknown key.
    int Progress(const std::string& chore) { return Vivian().CurrentBeeChores().at(chore).CurrentProgress; }

    Lifetime listening;

private:
    std::vector<std::string> _heard;
};

TEST_F(ExpeditionManagerTest, AStoryTakesItsCostAndBeesAndPaysOnceWhenConfirmed) {
    TakeAnalytics();
    const auto story = SendOut("STORY_FOG", {VIVIAN});
    EXPECT_EQ(Held("ITEM_NECTAR"), 0);
    EXPECT_EQ(Vivian().CurrentTask(), "STORY_FOG");
    // Confirming a run that is still under way does nothing.
    story->MarkMissionCompleteAndRewardPlayer();
    EXPECT_TRUE(story->IsInProgress());

    // The end of the timer frees the bee and counts the chores, with the full 60 s of travel
    // although it was hurried. The reward waits for the confirmation.
    story->Timer()->HurryTimerFully();
    EXPECT_FALSE(Vivian().HasTask());
    EXPECT_EQ(Progress("COMPLETE_EXPEDITION_"), 1);
    EXPECT_EQ(Progress("COMPLETE_EXPEDITION_SITE"), 0);
    EXPECT_EQ(Progress("TRAVEL_TIME_"), 60);
    EXPECT_EQ(Expeditions().PeekCompleteExpeditions(), story);
    EXPECT_EQ(Held("UPGRADE_CLEARFOG_MEADOW"), 0);

    // Confirms again from inside the payment of the reward, so the story must already count as
    // confirmed before it pays, or it would pay twice.
    listening.Listen(Services().inventory.OnItemChanged,
                     [story] { story->MarkMissionCompleteAndRewardPlayer(); });
    story->MarkMissionCompleteAndRewardPlayer();
    story->MarkMissionCompleteAndRewardPlayer();
    EXPECT_EQ(Held("UPGRADE_CLEARFOG_MEADOW"), 1);
    EXPECT_EQ(Expeditions().PeekCompleteExpeditions(), nullptr);
    EXPECT_TRUE(story->WasSuccessful());
    // After a win the next story is created before the old one is destroyed.
    EXPECT_THAT(TakeHeard(), ElementsAre("start STORY_FOG", "end STORY_FOG", "+STORY_POND", "-STORY_FOG"));
    EXPECT_THAT(TakeLogged(LogType::Info), Contains(HasSubstr("would have played FOG_LIFTS")));
    EXPECT_THAT(TakeAnalytics(), ElementsAre("ExpeditionStarted(ExpeditionID=STORY_FOG)",
                                             "ExpeditionClaimed(ExpeditionID=STORY_FOG)"));
}

// The chance is power / 100, up to 1, and a roll equal to it still wins. The bonus chance is the
// power above 100 divided by 200: three explorers have 150, so 50 / 200 = 0.25. Four reach the
// bonus power of 200 and get the bonus without a roll, though the chance reads 0.5. A roll is
// taken just where the outcome is open, which the emptied `random.values` shows.
TEST_F(ExpeditionManagerTest, PowerDecidesTheChancesAndTheRolls) {
    const struct {
        int explorers;
        float roll, chance, bonusChance;
        bool isRolled, success, bonus;
    } cases[] = {
        {1, 0.5f, 0.5f, 0, true, true, false},   {1, 0.51f, 0.5f, 0, true, false, false},
        {2, 0, 1, 0, false, true, false},        {3, 0.25f, 1, 0.25f, true, true, true},
        {3, 0.26f, 1, 0.25f, true, true, false}, {4, 1, 1, 0.5f, false, true, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} explorers roll {}", expected.explorers, expected.roll));
        // The campaign has not reached STORY_POND yet, so each case makes it by hand and destroys
        // it at the end to free the ID for the next.
        Services().storyFactory.Create("STORY_POND");
        random.values = {expected.roll};
        const auto story = Explore("STORY_POND", expected.explorers);
        EXPECT_EQ(story->SuccessPercentage(), expected.chance);
        EXPECT_EQ(story->SuccessPercentageBonus(), expected.bonusChance);
        EXPECT_EQ(random.values.empty(), expected.isRolled);
        EXPECT_EQ(story->WasSuccessful(), expected.success);
        EXPECT_EQ(story->WasSuccessfulBonus(), expected.bonus);
        Expeditions().Destroy("STORY_POND");
    }
}

TEST_F(ExpeditionManagerTest, ACampaignRepeatsALostStoryAndEndsInItsFollowUp) {
    // Without a bee it is lost: its cost stays spent, and only the claim is logged.
    random.values = {1};
    TakeAnalytics();
    Win("STORY_FOG", 0);
    EXPECT_EQ(Held("ITEM_NECTAR"), 0);
    EXPECT_EQ(Held("UPGRADE_CLEARFOG_MEADOW"), 0);
    EXPECT_THAT(TakeAnalytics(), ElementsAre("ExpeditionStarted(ExpeditionID=STORY_FOG)",
                                             "ExpeditionClaimed(ExpeditionID=STORY_FOG)"));
    // A lost story is destroyed before its repeat is created, the reverse of a win, as both have
    // the same ID.
    EXPECT_THAT(TakeHeard(), ElementsAre("start STORY_FOG", "end STORY_FOG", "-STORY_FOG", "+STORY_FOG"));
    Services().inventory.AddAmount("ITEM_NECTAR", 5);
    Win("STORY_FOG", 1);
    OpenMeadow();
    TakeHeard();
    // C001 is still running, so adding it again must not announce or restart it.
    Expeditions().AddCampaign("C001");
    random.values = {1};
    Win("STORY_POND", 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("start STORY_POND", "end STORY_POND", "-STORY_POND", "+STORY_POND"));
    EXPECT_EQ(Held("ITEM_PLANK"), 0);
    EXPECT_FALSE(Overworld().DiscoveryAnimationPlaying);

    std::vector<std::string> paid;
    listening.Listen(Services().itemManager.OnItemChanged,
                     [&](const auto&, const auto& itemID, int, int, const auto& context) {
                         paid.push_back(itemID + ' ' + context);
                     });
    // Four explorers make the win and the bonus certain. The index in the context runs on from the
    // rewards into the bonus items.
    Win("STORY_POND", 4);
    EXPECT_THAT(paid, ElementsAre("DISCOVERY_POND ExpeditonReward_0", "ITEM_PLANK ExpeditonReward_1",
                                  "ITEM_HC ExpeditonReward_2"));
    EXPECT_TRUE(Overworld().DiscoveryAnimationPlaying);
    // Paying DISCOVERY_POND reveals SITE_POND first. The follow-up campaign then arrives, its
    // story ahead of itself, before C001 and the finished story go.
    EXPECT_THAT(TakeHeard(), ElementsAre("start STORY_POND", "end STORY_POND", "+SITE_POND", "+STORY_HILL",
                                         "+C002", "-C001", "-STORY_POND"));
}

TEST_F(ExpeditionManagerTest, ASiteClimbsItsLevelsWonOrLostAndStaysAtTheLast) {
    OpenMeadow();
    const auto site = Expeditions().ExpeditionSites().at("SITE_GROVE");
    EXPECT_EQ(site->GetAttentionLevel(), AttentionLevel::High);
    TakeHeard();
    // One explorer has a chance of 0.5, so a roll of 1 loses. The run pays no plank but still
    // counts towards the 2 that level 1 takes.
    random.values = {1};
    Win("SITE_GROVE", 1);
    site->MarkMissionCompleteAndRewardPlayer();
    EXPECT_THAT(TakeHeard(), ElementsAre("start SITE_GROVE", "end SITE_GROVE", "-SITE_GROVE", "+SITE_GROVE"));
    EXPECT_EQ(site->GetAttentionLevel(), AttentionLevel::Low);
    EXPECT_EQ(site->AssignedBeePower(), 0);

    std::vector<int> planks;
    for (int run = 0; run < 5; ++run) {
        Win("SITE_GROVE", 2);
        planks.push_back(Held("ITEM_PLANK"));
    }
    // The second run of level 1 pays 1, level 2 pays 2, and level 3 repeats for 3 each time.
    EXPECT_THAT(planks, ElementsAre(1, 3, 6, 9, 12));
    // The levels' 2 + 1 + 1 runs are the stages 0 to 3, so 3 is the last.
    EXPECT_EQ(site->Progression().CurrentElementIndex(), 3);
    EXPECT_EQ(site->Name(), "Grove");
    EXPECT_EQ(site->LocationID(), "SITE_GROVE");
    EXPECT_EQ(Progress("COMPLETE_EXPEDITION_SITE"), 6);
    // 10 + 10 + 20 + 30 + 30 + 30 seconds over the six runs.
    EXPECT_EQ(Progress("TRAVEL_TIME_"), 130);
}

TEST_F(ExpeditionManagerTest, AttentionNeedsTheCostAndFreeExplorersButNoDiscovery) {
    EXPECT_TRUE(Expeditions().DoesRequireAttention());
    Services().inventory.RemoveAmount("ITEM_NECTAR", 1);
    EXPECT_FALSE(Expeditions().DoesRequireAttention());

    OpenMeadow();
    SendOut("STORY_MEADOW", Explorers(4));
    SendOut("SITE_GROVE", Explorers(1, 5));
    EXPECT_FALSE(Expeditions().AllExpeditions().contains("SITE_POND"));
    // Explorer 6 is free, STORY_FOG lacks a nectar and the others are running. What is left is
    // SITE_POND, which counts although it is not discovered and not in AllExpeditions.
    EXPECT_TRUE(Expeditions().DoesRequireAttention());
    Expeditions().AddCampaign("C002");
    SendOut("STORY_HILL", Explorers(1, 6));
    EXPECT_FALSE(Expeditions().DoesRequireAttention());
}

TEST_F(ExpeditionManagerTest, RestoredResultsWaitWithoutBeingAnnouncedAsNew) {
    std::vector<std::string> waiting;
    listening.Listen(Expeditions().OnExpeditionCreated, [&](const std::string& id) {
        waiting.push_back(fmt::format("{} {}", id, Expeditions().CompleteExpeditions().size()));
    });
    TakeHeard();
    Expeditions().Setup({{{0, "C002"}},
                         {{{.ExpeditionID = "STORY_HILL", .IsComplete = true}}},
                         {{{.ExpeditionID = "SITE_GROVE", .IsComplete = true}}}});
    // Each entry holds the number of finished results at the moment of the announcement. The story
    // is announced before its result is listed, the site once both are. No "end" is heard, because
    // a restored result did not finish just now.
    EXPECT_THAT(waiting, ElementsAre("STORY_HILL 0", "SITE_GROVE 2"));
    EXPECT_THAT(TakeHeard(), ElementsAre("+STORY_HILL", "+C002", "+SITE_GROVE"));
    EXPECT_EQ(Expeditions().PeekCompleteExpeditions()->ExpeditionID(), "STORY_HILL");
}

// Sets up one obstacle for each case: STORY_MEADOW is finished but not confirmed, SITE_GROVE runs
// with explorer 2, and 4 nectar are too few for STORY_FOG. Vivian is free again, so the cases that
// name her fail for their other reason.
TEST_F(ExpeditionManagerTest, ARefusedStartChangesNothing) {
    OpenMeadow();
    Explore("STORY_MEADOW", 1);
    SendOut("SITE_GROVE", Explorers(1, 2));
    Expeditions().AddCampaign("C002");
    Services().inventory.RemoveAmount("ITEM_NECTAR", 1);
    const std::string before = SaveText();
    TakeHeard();

    const std::tuple<std::string, std::vector<std::string>, std::string> cases[] = {
        {"SITE_GROVE", {VIVIAN}, "already in progress!"},
        {"STORY_MEADOW", {VIVIAN}, "already complete!"},
        {"STORY_HILL", Explorers(6), "more than 5 bees"},
        {"STORY_HILL", Explorers(2), "is busy"},
        {"STORY_HILL", {VIVIAN, VIVIAN}, "twice"},
        {"STORY_HILL", {VIVIAN, "BEE_NOBODY"}, "BEE_NOBODY"},
        {"STORY_FOG", {VIVIAN}, "is not held"},
    };
    for (const auto& [id, bees, message] : cases)
        EXPECT_THAT([&] { SendOut(id, bees); }, ThrowsWith(message));
    // In some cases the first bee is fine and the second is not, so all bees must be checked
    // before one is assigned or a cost is spent.
    EXPECT_EQ(SaveText(), before);
    EXPECT_THAT(TakeHeard(), ElementsAre());
}

TEST_F(ExpeditionManagerTest, RunsAndResultsSurviveASaveAndEndWhileTheGameIsClosed) {
    OpenMeadow();
    Win("SITE_GROVE", 2);
    SendOut("STORY_FOG", Explorers(1, 3));
    // This run takes 10 s, so STORY_FOG has 50 s left when STORY_MEADOW starts its 60. The results
    // after the hour away are listed in that order of ending.
    Explore("SITE_GROVE", 2);
    SendOut("STORY_MEADOW", {VIVIAN});
    const std::string before = SaveText();

    Relaunch();
    EXPECT_EQ(SaveText(), before);
    EXPECT_EQ(Services().beeManager.GetTaskExpedition("STORY_MEADOW")->SuccessPercentage(), 1);

    Relaunch(1h);
    EXPECT_THAT(Expeditions().CompleteExpeditions(), ElementsAre("SITE_GROVE", "STORY_FOG", "STORY_MEADOW"));
    EXPECT_FALSE(Vivian().HasTask());
    EXPECT_EQ(Progress("COMPLETE_EXPEDITION_"), 3);
    // A confirmed result leaves the list, so each turn peeks at the next one.
    for (int i = 0; i < 3; ++i) Expeditions().PeekCompleteExpeditions()->MarkMissionCompleteAndRewardPlayer();
    // Two runs at level 1, one confirmed before the save and one after, pay 1 plank each.
    EXPECT_EQ(Held("ITEM_PLANK"), 2);
    EXPECT_TRUE(Expeditions().ExpeditionStories().contains("STORY_POND"));
}

TEST_F(ExpeditionManagerTest, ASaveFromInsideAnyEventLoadsAndLeavesNoBeeStranded) {
    std::vector<PlayerSaveData> saves;
    const auto save = [&] { saves.push_back(Services().playerState.GatherSaveData()); };
    for (auto* event : {&Services().beeManager.OnBeeTaskUpdated, &Expeditions().OnExpeditionCreated,
                        &Expeditions().OnExpeditionCompleted, &Expeditions().OnExpeditionDestroyed,
                        &Expeditions().OnCampaignCreated, &Expeditions().OnCampaignDestroyed})
        listening.Listen(*event, save);
    Win("STORY_FOG", 1);
    Win("STORY_POND", 2);
    OpenMeadow();
    SendOut("SITE_POND", {VIVIAN});
    // The last save has a bee on a site whose discovery is no longer held; she must come home all
    // the same.
    Services().inventory.RemoveAmount("DISCOVERY_POND", 1);
    save();

    device.clock.Advance(1h);
    // Walks a copy, since `save` may still be called by an event and adding to `saves` would
    // invalidate the loop.
    for (const PlayerSaveData& taken : std::vector(saves)) {
        WriteSave(taken);
        Restart();
        ASSERT_TRUE(Services().playerState.HasLoaded());
        // All six explorers at 50 power each, so none is still out.
        EXPECT_EQ(Services().beeManager.GetCurrentAvaibleExplorerBeePower(), 300);
    }
}

TEST_F(ExpeditionManagerTest, WhatHasLeftTheManagerIsInert) {
    OpenMeadow();
    const auto removed = SendOut("STORY_MEADOW", {VIVIAN});
    Expeditions().Destroy("STORY_MEADOW");
    EXPECT_FALSE(Vivian().HasTask());
    // The manager already holds a STORY_FOG, so this second one cannot start even though bees and
    // nectar are there.
    EXPECT_FALSE(Services().storyFactory.Create("STORY_FOG")->CanStart());

    const auto waiting = Explore("STORY_FOG", 1);
    const auto timer = SendOut("SITE_GROVE", {VIVIAN})->Timer();
    const auto hidden = Expeditions().ExpeditionSites().at("SITE_POND");
    TakeHeard();
    // From here on `timer`, `waiting` and `hidden` belong to the time before the relaunch. Using
    // them must neither throw nor touch the loaded game.
    Relaunch();
    const std::string before = SaveText();
    timer->HurryTimerFully();
    waiting->MarkMissionCompleteAndRewardPlayer();
    Expeditions().StartExpedition(*hidden, Explorers(1, 2));
    EXPECT_EQ(SaveText(), before);
    // Its 60 s passed while STORY_FOG was explored, but its destruction had ended the run.
    EXPECT_FALSE(removed->IsComplete());
    EXPECT_THAT(TakeHeard(), ElementsAre());
}

TEST_F(ExpeditionManagerTest, RecordsThatDoNotFitTheDataAreRefused) {
    const auto site = [](int stage) {
        return ExpeditionSiteSaveData{{.ExpeditionID = "SITE_GROVE"}, {.CurrentElementIndex = stage}};
    };
    const auto story = [](std::string id, std::vector<std::string> bees) {
        return ExpeditionStorySaveData{{.ExpeditionID = id, .AssignedBees = bees, .IsComplete = true}};
    };
    // C002 lists one expedition, so 0 is its only valid index, and the site's stages end at 3. The
    // cases cover both sides of these ranges.
    const std::pair<ExpeditionManagerSaveData, std::string> cases[] = {
        {{{{1, "C002"}}}, "C002 has no expedition 1"},
        {{{{-1, "C002"}}}, "C002 has no expedition -1"},
        {{{{0, "C999"}}}, "Unable to get ExpeditionCampaignData for CampaignID"},
        {{{}, {story("STORY_LOST", {})}}, "STORY_LOST"},
        {{{}, {story("STORY_HILL", {"BEE_NOBODY"})}}, "BEE_NOBODY"},
        {{{}, {story("STORY_HILL", Explorers(6))}}, "more than 5 bees"},
        {{{}, {}, {site(4)}}, "SITE_GROVE has no stage 4"},
        {{{}, {}, {site(-1)}}, "SITE_GROVE has no stage -1"},
    };
    for (const auto& [save, message] : cases)
        EXPECT_THAT([&] { Expeditions().Setup(save); }, ThrowsWith(message));
    EXPECT_THAT(TakeHeard(), ElementsAre());

    // A record with a bee but an idle timer is not a run: the story can still start, and Vivian is
    // neither busy nor counted twice, which would give 100.
    Services().storyFactory.Create(ExpeditionStorySaveData{
        {.TimerData = TimerSaveData(), .ExpeditionID = "STORY_HILL", .AssignedBees = {VIVIAN}}});
    EXPECT_EQ(SendOut("STORY_HILL", {VIVIAN})->AssignedBeePower(), 50);
}

}  // namespace
}  // namespace Quillmere
