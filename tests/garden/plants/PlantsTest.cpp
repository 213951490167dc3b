/*
 * Takes plants through their lives in a launched game, from creation through each paid step to
 * removal, and checks what the player holds afterwards. Work carries a plant through a number of
 * steps, while StartWork leaves one running so that the states in between can be seen. Amounts
 * build up in a single inventory that begins with 100 energy, so a late check depends on the steps
 * before it. The colour and rarity test needs no game and refines raw flower rows directly.
 */
#include "support/GardenTest.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using PlantsTest = GardenTest;

TEST_F(PlantsTest, AFlowerIsNurturedHarvestedAtRisingPricesAndCleared) {
    Launch();
    const auto daisy = Sow();
    std::vector<int> prices;
    const auto pricing = daisy->OnRewardsCollected.Subscribe([&] {
        // Five steps give three readings, because a cost that is not energy is passed over.
        if (daisy->GetFirstCostItemID() == "ITEM_ENERGY")
            prices.push_back(daisy->CurrentStageDetails()->Cost->front().Amount);
    });
    Work(*daisy, 5);
    EXPECT_THAT(prices, ElementsAre(2, 4, 6));
    const FlowerData& data = Services().dataStore.FlowerData().Get("FLOWER_DAISY");
    EXPECT_EQ(100 - Held("ITEM_ENERGY"), data.TotalHarvestEnergy);
    EXPECT_EQ(Held("ITEM_NECTAR"), FlowerData::CalcuateNectarCollectSoFar(3));
    // This is the yield of the whole life, 2 + 4 + 6 nectar and the petals. The flower is not
    // cleared yet, so the petals are looked for in the inventory only after the next step.
    EXPECT_EQ(data.TotalYieldItemAmounts, (ItemCollection{{"ITEM_NECTAR", 12}, {"ITEM_PETAL", 4}}));

    std::vector<std::string> heard;
    const auto note = [&heard](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    // Subscribed in the reverse of the expected order, so that the order heard comes from the
    // firing of the events and not from the subscribing.
    const Subscription listeners[] = {daisy->OnAllStagesCompleted.Subscribe(note("all")),
                                      Garden().OnFlowerDestroyed.Subscribe(note("gone")),
                                      daisy->OnRewardsCollected.Subscribe(note("collected")),
                                      daisy->OnStageCompleted.Subscribe(note("stage"))};
    Work(*daisy);
    EXPECT_THAT(heard, ElementsAre("stage", "collected", "gone", "all"));
    EXPECT_EQ(Held("ITEM_PETAL"), 4);
    EXPECT_EQ(Held("ITEM_XP"), 6);
    EXPECT_TRUE(Services().milestoneManager.DiscoveredItems().contains("ITEM_FLOWER_UNCOMMONa"));
    EXPECT_EQ(daisy->CurrentStageDetails(), nullptr);
}

TEST_F(PlantsTest, ABushHasFlatPricesAndALegendaryLeavesABundle) {
    Launch();
    // The pointer that Sow returns lives until the end of this statement, so the bush outlasts its
    // own removal from the garden.
    Work(*Sow("BUSH_BERRY"), 4);
    EXPECT_EQ(Held("ITEM_ENERGY"), 90);
    EXPECT_EQ(Services().dataStore.FlowerData().Get("BUSH_BERRY").TotalHarvestEnergy, 10);
    EXPECT_EQ(Held("ITEM_BERRY"), 2);
    EXPECT_EQ(Held("ITEM_NECTAR"), 0);
    EXPECT_TRUE(Services().milestoneManager.DiscoveredItems().contains("BUNDLE_HC"));
}

TEST_F(PlantsTest, WorkNeedsAFreeGardenerTheCostAndTheLastRewardCollected) {
    Launch();
    const auto bush = Sow("BUSH_BERRY");
    StartWork(*bush);
    EXPECT_FALSE(Sow("FLOWER_DAISY", {1, 0})->CanInteract());

    bush->Timer()->HurryTimerFully();
    // The timer is over but its reward still waits, so this call must not begin another step.
    bush->Interact();
    EXPECT_EQ(bush->Timer(), nullptr);

    bush->CollectRewards();
    bush->CollectRewards();
    EXPECT_EQ(Held("ITEM_XP"), 1);
    Services().inventory.RemoveAmount("ITEM_ENERGY", 96);
    EXPECT_FALSE(bush->CanInteract());
}

TEST_F(PlantsTest, AMinePaysWithoutABeeOrATapAndThenGoes) {
    Launch();
    Services().inventory.AddAmount("ITEM_SHEARS", 3);
    // Only the garden holds it, so it is removed from inside its own timer.
    Mine& mine = *Services().mineFactory.Create("MINE_BRAMBLE", {5, 5});
    EXPECT_TRUE(mine.DoesFootprintContainPosition({6, 6}));
    EXPECT_FALSE(Garden().HasInteractedWithTile({6, 6}));

    for (const int nectar : {3, 6}) {
        mine.Interact();
        mine.Interact();
        RunFrames(2);
        EXPECT_EQ(Held("ITEM_NECTAR"), nectar);
    }
    // Four calls to Interact cost two of the three shears, since a call during a running step does
    // not pay again. The mine reference must not be used from here on: the garden has let go of
    // its only owner.
    EXPECT_EQ(Held("ITEM_SHEARS"), 1);
    EXPECT_TRUE(Garden().AllMines().empty());
}

TEST_F(PlantsTest, ATreeFreesItsBeeEachTimeWithoutChores) {
    Launch();
    Work(*Services().treeFactory.Create("TREE_PLUM", {}), 5);
    EXPECT_TRUE(Garden().AllTrees().empty());
    EXPECT_EQ(Held("ITEM_BERRY"), 2);
    EXPECT_EQ(Held("ITEM_ENERGY"), 75);
    EXPECT_FALSE(Bees().DoAnyBeesHavesChoresToClaim());
    Relaunch();
    EXPECT_TRUE(Bees().IfAnyGardenerBeeIsAvailable());
}

TEST_F(PlantsTest, TheDataStoreDescribesFlowersMinesAndBees) {
    Launch();
    const std::pair<std::string, DataStore::BasicDataDetails> cases[] = {
        {"FLOWER_DAISY",
         {"Daisy", "Daisies", "Plant in your Garden to earn Nectar and Items.",
          "Merge seeds in the Hive. Retrieve from Expeditions.", "Flower"}},
        {"MINE_BRAMBLE", {"Bramble", "MINE_BRAMBLE", "MINE_BRAMBLE", "MINE_BRAMBLE", std::nullopt}},
        {BEATRICE, {"Beatrice", BEATRICE, "GARDENER", "Adopt from special Expeditions", "Bee"}},
    };
    for (const auto& [id, details] : cases)
        EXPECT_EQ(Services().dataStore.GetBasicDataDetailsForID(id), details);
}

TEST(FlowerData, ReadsItsColourAndRefusesBadRows) {
    const auto refine = [](const char* rarity, const char* color, int petals = 1) {
        FlowerDataRaw raw{.PetalRGB = color, .PetalsDropped = petals};
        raw.Rarity = rarity;
        return FlowerData::Refine(raw, {});
    };
    EXPECT_EQ(refine("EPIC", "").PetalColor, Color());
    // Six digits, three digits, three with a fourth for alpha, and a name in mixed case must all
    // give the same yellow.
    for (const char* yellow : {"#ffff00", "#FF0", "#ff0f", "Yellow"})
        EXPECT_EQ(refine("EPIC", yellow).PetalColor, (Color{1, 1, 0})) << yellow;
    EXPECT_THAT([&] { refine("EPIC", "#12"); }, ThrowsWith("PetalRGB'#12' in incorrect format"));
    EXPECT_THAT([&] { refine("ODD", ""); }, ThrowsWith("Incorrect rarirty value: ODD"));
    EXPECT_THROW(refine("EPIC", "", 0), ArgumentError);
}

}  // namespace
}  // namespace Quillmere
