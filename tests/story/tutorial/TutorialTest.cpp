/*
 * Takes the main tutorial through its 28 steps on a small set of made-up data, and checks when
 * each step ends, what a save brings back and where the arrow points. Obey plays the player: it
 * looks up the current step and does what that asks, and the two longest tests call it step after
 * step. The others jump to single steps with ResumeAt and then give items, change scene or raise
 * events. Later steps lean on what earlier ones left behind, such as the flowers planted, so Obey
 * has to be run in order.
 */
#include "core/items/CurrencyType.h"
#include "support/GardenTest.h"
#include "support/WithHive.h"
#include "support/WithWorld.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Also the index that a finished tutorial stands at, one past the last step.
constexpr int STEP_COUNT = 28;
constexpr const char* SEED = "FLOWER_003";
constexpr const char* FOG_MACHINE = "SPECIAL_UNLOCKFOG_001";
constexpr const char* FOG_RESEARCH = TutorialManager::FIRST_FOG_RESEARCH_RECIPE;

class TutorialTest : public WithWorld<WithHive<GardenTest>> {
protected:
    TutorialTest() {
        KeepTutorial();
        for (const char* name :
             {GARDEN_SCENE_NAME, HIVE_SCENE_NAME, HIVE_WORKSHOP_SCENE_NAME, OVERWORLD_SCENE_NAME})
            AddBareScene(name, true);
        for (const char* name : {ITEM_PALETTE_SCENE_NAME, HIVE_CRAFTING_PANEL_SCENE_NAME})
            AddBareScene(name, false);
        // Each figure is the XP that leads out of its level: 2 take the player from level 1 to 2.
        // The 999 at level 5 is far more than the steps bring, so a full run stops there.
        AddData("LevelUpRewardData", R"(
            {"ID": "LEVEL_001", "XPToLevelUp": 2}, {"ID": "LEVEL_002", "XPToLevelUp": 4},
            {"ID": "LEVEL_003", "XPToLevelUp": 20}, {"ID": "LEVEL_004", "XPToLevelUp": 17},
            {"ID": "LEVEL_005", "XPToLevelUp": 999})");
        AddData("ItemData", R"({"ID": "ITEM_035"}, {"ID": "SPECIAL_UNLOCKFOG_001"},
                               {"ID": "ITEM_002b", "MergeResultID": "ITEM_JAR"})");
        AddData("FlowerData", R"(
            {"ID": "FLOWER_003", "Rarity": "COMMON", "Group": "FLOWER", "NurtureSteps": 2, "NurtureCooldown": 5,
             "NectarPerHarvest": 2, "NumHarvests": 9, "PetalsDropped": 1})");
        AddData("MineData", R"({"ID": "MINE_WEEDS", "NumHarvests": 1, "HarvestCost": ["ITEM_035:1"],
                                "HarvestReward": ["ITEM_NECTAR:1"]})");
        AddData("ItemBundleData", R"({"ID": "BUNDLE_HONEY", "ItemSelection1": ["ITEM_002b:3"]})");
        AddData("RecipeData", R"(
            {"ID": "RESEARCH_HIVEUPGRADE_001", "ResultID": "UPGRADE_HIVE_001", "RequiredItems": ["ITEM_NECTAR:70"]},
            {"ID": "RESEARCH_CLEARFOG_001", "ResultID": "SPECIAL_UNLOCKFOG_001", "IsOneOff": true,
             "RequiredItems": ["ITEM_NECTAR:15"]})");
    }

    Tutorial& Main() { return *Services().tutorialManager.MainTutorial(); }
    int Step() { return Main().CurrentStepIndex(); }
    void Give(std::string_view itemID, int amount = 1) { Services().inventory.AddAmount(itemID, amount); }
    // Loads a step and its count as a save would. Steps that turn out to be done already are
    // passed at once, so Step() may be higher than the step given here.
    void ResumeAt(int step, int progress = 0) { Services().tutorialManager.Setup({{step, progress}}); }

    void GoTo(const char* sceneName) {
        Services().sceneLoader.NavigateToSceneAsync(sceneName);
        RunFrames(2);
    }
    void OpenOverlay(const char* sceneName) {
        Services().sceneLoader.AddSceneAsync(sceneName);
        RunFrames(2);
    }

    // The number is the flower's place in the map's own list, so 0 is the one from LaunchNewGame,
    // 1 and 2 come from step 7 and 3 to 5 from step 19. One not planted yet throws.
    Flower& Bed(int number) { return *Garden().AllFlowers().values_container().at(number).second; }
    void Plant(int count) {
        // The number of flowers so far gives the next one's column, so each gets a hex of its own
        // as long as none has been removed.
        for (; count > 0; --count) Sow(SEED, {Garden().AllFlowers().size(), 0});
    }
    void Collect(Flower& flower) {
        // Lets the work that was started come to its end, so that there is a reward to collect.
        Skip(std::chrono::seconds(10));
        flower.CollectRewards();
    }
    void TapBothCollectors() {
        VisitHive();
        Hive().GiveHoneyBundle();
        Hive().GiveSeedsBundle();
    }
    void MergeSomething() {
        for (const auto& from : Table().AllHexTiles()) {
            // Both orders of a pair are tried, as the merge is worked out from one tile onto the
            // other. The function returns with the first merge, because carrying it out changes
            // the tiles being gone through. With nothing to merge it does nothing.
            for (const auto& to : Table().AllHexTiles()) {
                if (const auto merge = Table().CalculateMerge(from->GridPosition(), to->GridPosition()))
                    return Table().ExecuteCommand(*merge);
            }
        }
    }

    void LaunchNewGame() {
        // What follows is what the steps take for granted: energy for the work, the recipe crafted
        // in step 23, an explorer to send out in step 25 and the flower that step 0 starts on.
        Launch();
        Give(CurrencyType::Energy, 100);
        Give(FOG_RESEARCH);
        Give(Explorers(1).front());
        Plant(1);
    }

    // Does what the current step asks.
    void Obey() {
        switch (Step()) {
            case 0:
            case 2:
            case 4: return StartWork(Bed(0));
            case 1:
            case 3:
            case 5: return Collect(Bed(0));
            case 6:
            case 12: return Work(Bed(0), 3);
            case 7: return Plant(2);
            case 8:
            // Both flowers from step 7 are worked on, in each of the two steps.
            case 9: Work(Bed(1), 2); return Work(Bed(2), 2);
            case 10: return GoTo(HIVE_SCENE_NAME);
            case 11:
            case 18:
            case 26: return GoTo(GARDEN_SCENE_NAME);
            case 13:
            case 22: return GoTo(HIVE_WORKSHOP_SCENE_NAME);
            case 14: return void(Recipes().CraftRecipe("RESEARCH_HIVEUPGRADE_001"));
            case 15: return TapBothCollectors();
            case 16:
            case 17: return MergeSomething();
            case 19: return Plant(3);
            case 20: return Work(Bed(3), 2);
            case 21: return Work(Bed(0));
            case 23: return void(Recipes().CraftRecipe(FOG_RESEARCH));
            case 24: return GoTo(OVERWORLD_SCENE_NAME);
            case 25:
                // A relaunch ends in the garden; the expedition pin is on the map.
                GoTo(OVERWORLD_SCENE_NAME);
                return void(SendOut("STORY_FOG", Explorers(1)));
            default:
                // Step 27 wants something cleared, so a patch of weeds is made on the spot, and
                // the minute lets the clearing finish.
                const auto weeds = Services().mineFactory.Create("MINE_WEEDS", {0, 5});
                weeds->Interact();
                Skip(std::chrono::minutes(1));
        }
    }

    Lifetime listening;
};

TEST_F(TutorialTest, EachStepEndsWhenThePlayerHasDoneWhatItAsks) {
    LaunchNewGame();
    int changes = 0;
    int completions = 0;
    listening.Listen(Main().OnCurrentStepIndexChanged, [&] { ++changes; });
    listening.Listen(Main().OnTutorialComplete, [&] { ++completions; });
    for (int step = 0; step < STEP_COUNT; ++step) {
        ASSERT_EQ(Step(), step);
        Obey();
    }
    EXPECT_FALSE(Services().tutorialManager.IsTutorialActive());
    // One change for each step, the last included, since finishing moves the index on to 28.
    EXPECT_EQ(changes, STEP_COUNT);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Held(SEED), 3);
    EXPECT_EQ(Services().milestoneManager.PlayerLevel(), 5);
    // Rewards are collected in steps 1, 3 and 5, but the flower is nurtured only twice, as its
    // NurtureSteps say; the third reward is a harvest's.
    EXPECT_EQ(std::ranges::count(TakeAnalytics(), "CollectedNurtureReward"), 2);

    while (ShownDialog().value().TitleKey != "Great Job") AnswerDialog();
    // The closing dialog is left unanswered on purpose: neither it nor the finished tutorial may
    // come back with the save.
    Relaunch();
    EXPECT_EQ(Step(), STEP_COUNT);
    EXPECT_FALSE(ShownDialog());
}

TEST_F(TutorialTest, ItGoesOnFromASaveAtEveryStep) {
    LaunchNewGame();
    std::vector<int> passedByLoading;
    for (int step = 0; step < STEP_COUNT; ++step) {
        // One load can pass several steps. Relaunching at 16 leads straight to 19, so 17 and 18
        // are only noted down, without a relaunch of their own.
        if (Step() == step) Relaunch();
        if (Step() > step) {
            passedByLoading.push_back(step);
            continue;
        }
        Obey();
        ASSERT_EQ(Step(), step + 1);
    }
    // A load ends in the garden, and the table is bare until the hive has been opened.
    EXPECT_THAT(passedByLoading, ElementsAre(11, 16, 17, 18, 26));
    // As many seeds as in the run without relaunches, so loading a step does not hand out its
    // reward again.
    EXPECT_EQ(Held(SEED), 3);
}

TEST_F(TutorialTest, ASaveKeepsTheCountAndOneOutOfRangeIsHarmless) {
    PlayerSaveData save = SaveWith(1);
    // Both numbers are below their range and are brought up to 0, while the switch beside them is
    // kept as saved.
    save.TutorialManagerSaveData = {{-3, -1}, false};
    WriteSave(save);
    Launch();
    EXPECT_THAT(SaveText(),
                HasSubstr(R"({"CurrentIndex":0,"CurrentStepProgress":0},"TutorialEnabled":false})"));

    ResumeAt(19);
    Plant(2);
    Relaunch();
    // Two of the three plantings survive the relaunch, so a single one more ends the step.
    EXPECT_EQ(Main().CurrentStepProgress(), 2);
    Plant(1);
    EXPECT_EQ(Step(), 20);

    // One more on top of the largest int would overflow if the loaded count were taken as it is;
    // the step must simply end.
    ResumeAt(19, std::numeric_limits<int>::max());
    Plant(1);
    EXPECT_EQ(Step(), 20);
}

TEST_F(TutorialTest, ALevelUpInsideARewardCompletesOneStepOnly) {
    Launch();
    ResumeAt(1);
    // Exactly what level 1 needs, so the level-up happens inside this one call. Step 1 may end
    // only once for it, and nothing of it may count towards step 2.
    Give(CurrencyType::XP, 2);
    EXPECT_EQ(Services().milestoneManager.PlayerLevel(), 2);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Main().CurrentStepProgress(), 0);
}

TEST_F(TutorialTest, EachCollectorCountsOnceAndNeitherOutlivesItsStep) {
    Launch();
    UnlockAndVisitHive();
    ResumeAt(15);
    Hive().GiveHoneyBundle();
    // The same collector again adds nothing: the step wants both, not two taps.
    Hive().GiveHoneyBundle();
    EXPECT_EQ(Step(), 15);

    Relaunch();
    TapBothCollectors();
    EXPECT_EQ(Step(), 16);
    // The tap that ended step 15 must not be carried over as a count for the next.
    EXPECT_EQ(Main().CurrentStepProgress(), 0);
}

TEST_F(TutorialTest, TheNectarCounterFollowsWhatIsHeld) {
    Launch();
    Give(CurrencyType::Nectar, 9);
    // The save claims 14 but only 9 are held, and what is held wins. The count falls again as well
    // when nectar is spent: 9 - 4 = 5.
    ResumeAt(21, 14);
    EXPECT_EQ(Main().CurrentStepProgress(), 9);
    Services().inventory.RemoveAmount(CurrencyType::Nectar, 4);
    EXPECT_EQ(Main().CurrentStepProgress(), 5);
}

TEST_F(TutorialTest, ExperienceIsMadeUpOnlyBelowTheLevelThatComesNext) {
    WriteSave(SaveWith(4, {{CurrencyType::XP, 3}}));
    Launch();
    // A player at level 4 is already past the level this step helps to, so the 3 XP stay as they
    // are.
    ResumeAt(9, 3);
    Bees().OnHarvestStart.Raise(BEATRICE, "");
    EXPECT_EQ(Held(CurrencyType::XP), 3);

    // Level 4 takes 17 XP and 3 are held, so the step makes up the other 14: level 5 is reached
    // with nothing left over.
    ResumeAt(20, 1);
    Bees().OnNurtureStart.Raise(BEATRICE, "");
    EXPECT_EQ(Services().milestoneManager.PlayerLevel(), 5);
    EXPECT_EQ(Held(CurrencyType::XP), 0);
}

TEST_F(TutorialTest, WhatWasDoneEarlyIsNotAskedForAgain) {
    Launch();
    GoTo(OVERWORLD_SCENE_NAME);
    UnlockAndVisitHive();
    // Steps 11 to 14 lead up to the hive's upgrade, which is already there. Two of them fall away
    // on loading and the other two on entering the hive.
    ResumeAt(11);
    EXPECT_EQ(Step(), 13);
    GoTo(HIVE_SCENE_NAME);
    EXPECT_EQ(Step(), 15);

    // Step 25 sends a bee out for the fog; holding the fog research already is enough to pass it.
    Give(FOG_RESEARCH);
    ResumeAt(25);
    EXPECT_EQ(Step(), 26);
}

TEST_F(TutorialTest, TheFogMachineClosesThePanelAndIntroducesTheMapAlsoWhenBuiltEarly) {
    // Cutscenes are switched off here, so this line in the log is the sign that one was asked for.
    const auto introducesMap = Contains(HasSubstr("would have played CUTSCENE_FOGMACHINE_OVERWORLDINTRO"));
    Launch();
    OpenOverlay(HIVE_CRAFTING_PANEL_SCENE_NAME);
    ResumeAt(23);
    // Having the machine ends step 23, however it was come by, and the panel it would be crafted
    // in closes by itself.
    Give(FOG_MACHINE);
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(HIVE_CRAFTING_PANEL_SCENE_NAME));
    EXPECT_THAT(TakeLogged(LogType::Info), introducesMap);

    // The machine is held from the start this time, so the step passes on loading; the map must be
    // introduced all the same.
    ResumeAt(23);
    EXPECT_EQ(Step(), 24);
    EXPECT_THAT(TakeLogged(LogType::Info), introducesMap);
}

TEST_F(TutorialTest, TheArrowPointsAtTheNextButtonToTap) {
    constexpr const char* PALETTE = "PlaceFlowerUIButton";
    constexpr const char* GARDEN = "NavGardenUIButton";
    constexpr const char* HIVE = "NavHiveUIButton";
    constexpr const char* MAP = "NavOverworldUIButton";
    // While planting, repairing, sending a bee, clearing, and collecting for the hive and for the fog.
    const auto arrows = [this] {
        std::vector<std::string> targets;
        for (const int step : {7, 14, 25, 27, 12, 21}) {
            ResumeAt(step);
            // A step without a target gives an empty entry, so each list keeps six places in the
            // order of the steps above.
            targets.push_back(Main().CurrentStep()->GetHelpArrowTarget().value_or(""));
        }
        return targets;
    };
    Launch();
    EXPECT_THAT(arrows(), ElementsAre(PALETTE, HIVE, MAP, "", PALETTE, ""));
    OpenOverlay(ITEM_PALETTE_SCENE_NAME);
    // With the palette open, planting needs no arrow, while the steps that lead elsewhere point at
    // its button first.
    EXPECT_THAT(arrows(), ElementsAre("", PALETTE, PALETTE, "", PALETTE, PALETTE));
    Give(SEED);
    // The seed now held changes only the fifth place: collecting for the hive has no arrow any
    // more.
    EXPECT_THAT(arrows(), ElementsAre("", PALETTE, PALETTE, "", "", PALETTE));

    Services().sceneLoader.RemoveSceneAsync(ITEM_PALETTE_SCENE_NAME);
    Plant(1);
    EXPECT_THAT(arrows(), ElementsAre(PALETTE, HIVE, MAP, "", "", ""));
    GoTo(HIVE_WORKSHOP_SCENE_NAME);
    // In the workshop the repair has arrived where it leads, so its arrow goes, and clearing and
    // collecting now point back to the garden.
    EXPECT_THAT(arrows(), ElementsAre(PALETTE, "", MAP, GARDEN, GARDEN, GARDEN));
    GoTo(OVERWORLD_SCENE_NAME);
    EXPECT_THAT(arrows(), ElementsAre(PALETTE, HIVE, "", GARDEN, GARDEN, GARDEN));
}

}  // namespace
}  // namespace Quillmere
