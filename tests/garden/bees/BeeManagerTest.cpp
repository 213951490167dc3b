/*
 * Plays the bees' working life through the launched game: joining, taking tasks, earning chore
 * progress, ranking up and paying bonus nectar. Test data and saves are written first, because
 * launching reads them. Flower work moves the chores forward, claimed chores raise the rank, and
 * the rank sets both power and bonus. Several cases launch again or restart to see what the save
 * carries over.
 */
#include "support/GardenTest.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class BeeManagerTest : public GardenTest {
protected:
    // Follows the order of the current chores, so the expected lists below depend on the order in
    // which a bee's chores are given.
    std::vector<int> Progress() {
        std::vector<int> progress;
        for (const auto& [key, chore] : Bees().GetBee(BEATRICE).CurrentBeeChores())
            progress.push_back(chore.CurrentProgress);
        return progress;
    }

    void LaunchAtRank(int rank) {
        PlayerSaveData save = SaveWith(1, {{"ITEM_ENERGY", 100}});
        save.BeeManagerSaveData.BeeSaveData = {{.Rank = rank, .EntityID = BEATRICE}};
        WriteSave(save);
        Launch();
    }
};

TEST_F(BeeManagerTest, EveryBeeButTheFirstIsWelcomedAndStaysWithoutHerItem) {
    Launch();
    EXPECT_EQ(Bees().GetBee(BEATRICE).Rank(), 1);
    EXPECT_FALSE(ShownDialog());

    Services().inventory.AddAmount("BEE_EXPLORER_01", 1);
    const ModalDialog welcome = ShownDialog().value();
    EXPECT_EQ(welcome.TitleKey, "New Explorer!");
    EXPECT_EQ(welcome.BodyKey, "Vivian Bee");
    EXPECT_EQ(welcome.DialogType, ModalDialogType::NewBee);
    AnswerDialog();

    // The item only brought her in. She comes back from the save without it, with the power of
    // rank 1, 25 * 1 + 25 = 50, and is not welcomed twice.
    Services().inventory.RemoveAmount("BEE_EXPLORER_01", 1);
    Relaunch();
    EXPECT_EQ(Bees().GetCurrentAvaibleExplorerBeePower(), 50);
    EXPECT_FALSE(ShownDialog());
}

TEST_F(BeeManagerTest, FlowerWorkIsAnnouncedAndCountsUnderEveryMatchingChore) {
    AddBee(BEATRICE, "Beatrice", "GARDENER",
           {{"NURTURE_FLOWER", "", 1},
            {"NURTURE_FLOWER", "LEGENDARY", 1},
            {"NURTURE_FLOWER", "COMMON", 1},
            {"HARVEST_FLOWER", "BUSH_BERRY", 1},
            {"CLEAR_FLOWER", "", 1}});
    Launch();
    std::string heard;
    const auto note = [&heard](const char* what) { return [&heard, what] { heard += what; }; };
    // The subscriptions are kept in an array so that they last as long as the work below.
    const Subscription listeners[] = {
        Bees().OnBeeTaskUpdated.Subscribe(note(".")), Bees().OnNurtureStart.Subscribe(note("N")),
        Bees().OnNurtureComplete.Subscribe(note("n")), Bees().OnHarvestStart.Subscribe(note("H")),
        Bees().OnHarvestComplete.Subscribe(note("h"))};

    Work(*Sow("BUSH_BERRY"), 4);
    // Four pieces of work are one nurture, two harvests and one clearing. Each updates the task
    // twice, as the bee takes it and is freed. Clearing has no start or end event of its own, so
    // its two dots stand alone.
    EXPECT_EQ(heard, "N..nH..hH..h..");
    // The bush counts for the open nurture chore and for LEGENDARY but not for COMMON, then twice
    // for its own harvest and once for clearing.
    EXPECT_THAT(Progress(), ElementsAre(1, 1, 0, 2, 1));

    Bees().IncrementBeeChore(BeeManager::BEE_CRAFTER_01, "MERGE_ITEM", "", 3);
    EXPECT_FALSE(Bees().DoesBeeHaveChoresToClaim(BeeManager::BEE_CRAFTER_01));
}

TEST_F(BeeManagerTest, ABeeHasOneTaskAndIsFreedWhenItGoesAway) {
    Launch();
    Bee& bee = Bees().GetBee(BEATRICE);
    EXPECT_THAT([&] { Bees().ClearTask(bee); }, ThrowsWith("Bee already has no task"));
    EXPECT_THAT([&] { Bees().AssignTask(bee, "nothing"); }, ThrowsWith("Could not determine TaskType"));
    // The refused assignment must leave her free, or she could not start the work below.
    EXPECT_FALSE(bee.HasTask());

    const auto daisy = Sow();
    StartWork(*daisy);
    EXPECT_THAT([&] { Bees().AssignTask(bee, daisy->EntityID()); },
                ThrowsWith("already has an assigned task"));
    Bees().ClearTask(bee);
    Skip(10s);

    const auto bush = Sow("BUSH_BERRY", {1, 0});
    StartWork(*bush);
    // Destroying the plant frees the bee by itself. The broken-off work earns nothing, so her
    // progress stays at 0.
    Garden().Destroy(bush->EntityID());
    EXPECT_FALSE(bee.HasTask());
    EXPECT_THAT(Progress(), ElementsAre(0));
}

TEST_F(BeeManagerTest, ALoadPutsEachBeeBackToWorkAndAnnouncesItAgain) {
    Launch();
    const auto daisy = Sow();
    Work(*daisy, 2);
    StartWork(*daisy);
    Services().playerState.SaveState();
    Services().gameCore.RestartGame();
    RunFrames(1);

    std::vector<std::string> heard;
    const auto harvests =
        Bees().OnHarvestStart.Subscribe([&heard](const std::string& beeID, const std::string& taskID) {
            heard.push_back(beeID + " " + taskID);
        });
    RunFrames(10);
    EXPECT_THAT(heard, ElementsAre(fmt::format("{} {}", BEATRICE, daisy->EntityID())));
    EXPECT_TRUE(Bees().GetBee(BEATRICE).HasTask());
}

TEST_F(BeeManagerTest, ClaimingEveryChoreRaisesTheRankUpToTheFifth) {
    AddBee(BEATRICE, "Beatrice", "GARDENER", {{"CRAFT_ITEM", "", 2}, {"TRAVEL_TIME", "", 1}});
    LaunchAtRank(4);
    Bees().IncrementBeeChore(BEATRICE, "CRAFT_ITEM", "", 1);
    EXPECT_FALSE(Bees().DoAnyBeesHavesChoresToClaim());
    // One is already counted, so adding the largest int must stop at the target and not wrap round
    // to a negative number.
    Bees().IncrementBeeChore(BEATRICE, "CRAFT_ITEM", "", std::numeric_limits<int>::max());
    EXPECT_TRUE(Bees().DoAnyBeesHavesChoresToClaim());
    // The key is the chore's ID, an underscore and the detail, which is empty here.
    Bees().MarkBeeChoreAsClaimed(BEATRICE, "CRAFT_ITEM_", "");
    EXPECT_FALSE(Bees().DoAnyBeesHavesChoresToClaim());
    EXPECT_EQ(Held("ITEM_XP"), 5);
    EXPECT_EQ(Bees().GetBee(BEATRICE).Rank(), 4);

    // The rank waits for the last open chore. Once it is claimed, the next rank's chores begin at
    // 0.
    Bees().MarkBeeChoreAsClaimed(BEATRICE, "TRAVEL_TIME_", "");
    EXPECT_THAT(Progress(), ElementsAre(0, 0));
    EXPECT_THAT(TakeAnalytics(), testing::Contains("BeeRankUp(BeeID=BEE_GARDENER_01,Rank=5)"));
    const ModalDialog dialog = ShownDialog().value();
    EXPECT_EQ(dialog.TitleKey, "Beatrice Ranked Up");
    EXPECT_EQ(dialog.BodyKey,
              "New Rank: Rank 5 \n\nCollect an extra 40% Nectar from Flowers (previous bonus: 30%).");

    for (const char* chore : {"CRAFT_ITEM_", "TRAVEL_TIME_"})
        Bees().MarkBeeChoreAsClaimed(BEATRICE, chore, "");
    // There is no sixth rank, so claiming everything again changes nothing.
    EXPECT_EQ(Bees().GetBee(BEATRICE).Rank(), 5);
}

TEST_F(BeeManagerTest, ARankedGardenerEarnsBonusNectarEvenAcrossARelaunch) {
    AddData("FlowerData", R"({"ID": "FLOWER_ROSE", "Rarity": "RARE", "Group": "FLOWER", "NurtureSteps": 1,
        "NurtureCooldown": 10, "ItemPerHarvest": "ITEM_BERRY", "NectarPerHarvest": 2, "NumHarvests": 2,
        "PetalsDropped": 1})");
    LaunchAtRank(4);
    // One more than the plain 30, for the reason the table of bonuses further down shows.
    EXPECT_EQ(Bees().GetBee(BEATRICE).GetBonusNectarForNectarAmount(100), 31);
    const auto daisy = Sow();
    Work(*daisy, 2);
    StartWork(*daisy);
    // The harvest ends while the game is closed, so the plant must remember from the save who
    // worked on it for the bonus to be paid.
    Relaunch(5s);

    const auto restored = Garden().FindEntity(daisy->EntityID());
    restored->CollectRewards();
    // The daisy gives 2, and 30% of that, 0.6, is rounded up to 1. Paying the bonus then clears
    // the bee's ID.
    EXPECT_EQ(Held("ITEM_NECTAR"), 2 + 1);
    EXPECT_EQ(restored->LastBeeInteractionID(), "");

    // Only a reward that leads with nectar earns the bonus, and the bee is then kept for the next one.
    const auto rose = Sow("FLOWER_ROSE", {1, 0});
    Work(*rose, 2);
    // The rose adds its plain 2, because a berry comes first in its reward. With a bonus it would
    // have been 3.
    EXPECT_EQ(Held("ITEM_NECTAR"), 3 + 2);
    EXPECT_EQ(rose->LastBeeInteractionID(), BEATRICE);
}

TEST_F(BeeManagerTest, PowerAndTheNectarBonusGrowWithTheRankInSinglePrecision) {
    Launch();
    const int nectar[] = {2, 4, 6, 10, 12, 20, 100};
    // One row for each rank and one column for each amount, at 10% more per rank and rounded up:
    // 10% of 2 is 0.2 and pays 1. At rank 4, 100 * 0.3f comes out just above 30 in a float and
    // pays 31; in double precision from a decimal 0.3 the table would not hold.
    const std::vector<int> bonuses[] = {{0, 0, 0, 0, 0, 0, 0},
                                        {1, 1, 1, 1, 2, 2, 10},
                                        {1, 1, 2, 2, 3, 4, 20},
                                        {1, 2, 2, 3, 4, 6, 31},
                                        {1, 2, 3, 4, 5, 8, 40}};
    for (int rank = 1; rank <= 5; ++rank) {
        // A second bee under a known ID stays out of the colony, so each rank can be tried on its own.
        const auto bee = Services().beeFactory.Create(BeeSaveData{.Rank = rank, .EntityID = BEATRICE});
        EXPECT_EQ(bee->Power(), 25 * rank + 25);
        std::vector<int> paid;
        for (const int amount : nectar) paid.push_back(bee->GetBonusNectarForNectarAmount(amount));
        EXPECT_EQ(paid, bonuses[rank - 1]) << "rank " << rank;
    }
    // The bees made above must not have touched the one in the colony.
    EXPECT_EQ(Bees().GetBee(BEATRICE).Rank(), 1);
}

TEST_F(BeeManagerTest, PutsChoresAndBonusesIntoWords) {
    Launch();
    // A detail may be a rarity, an ID or a site, and the chore decides how it is used: clearing
    // ignores it, an expedition puts it into title case even if it is a flower's ID, and an
    // unknown item gives the fallback text.
    const std::array<const char*, 3> labels[] = {
        {"NURTURE_FLOWER", "COMMON", "Nurture ‘Common’ Seedlings"},
        {"HARVEST_FLOWER", "FLOWER_DAISY", "‘Collect’ from ‘Daisy’ Flowers"},
        {"CLEAR_FLOWER", "COMMON", "Gather Flowers"},
        {"COMPLETE_EXPEDITION", "SITE", "Complete Site Expeditions"},
        {"COMPLETE_EXPEDITION", "FLOWER_DAISY", "Complete Flower_Daisy Expeditions"},
        {"MERGE_ITEM", "ITEM_BERRY", "Merge Berry"},
        {"MERGE_ITEM", "ITEM_X", "String not found for Chore ID"},
    };
    for (const auto& [chore, detail, label] : labels)
        EXPECT_EQ(Bees().GenerateStringForBeeChore(chore, detail), label);

    // The first rank has no bonus and so no text. With the last argument true, the text also names
    // the rank before: 25 * 4 + 25 = 125 grows to 150.
    EXPECT_EQ(Bees().GetBeeBonusDescriptionForRank(BEATRICE, 1, false), "");
    EXPECT_EQ(Bees().GetBeeBonusDescriptionForRank(BEATRICE, 2, false),
              "10% bonus Nectar collected from Flowers.");
    EXPECT_EQ(Bees().GetBeeBonusDescriptionForRank("BEE_EXPLORER_01", 5, true),
              "Expedition 'Bee Power' increased from 125 to 150.");
}

TEST(BeeData, RefusesChoreListsOfUnequalLength) {
    // One chore without a target is enough for the data to be refused while it is refined, before
    // any bee is made from it.
    EXPECT_THAT([] { BeeData::Refine({.Level03 = {.ChoreListChoreID = {"CRAFT_ITEM"}}}); },
                ThrowsWith("a target for every chore"));
}

}  // namespace
}  // namespace Quillmere
