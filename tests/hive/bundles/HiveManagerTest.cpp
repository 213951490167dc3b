/*
 * Drives the hive's bundle queue, its two collectors, its flower pools and its save through a
 * launched game with a scripted clock and scripted random rolls. A test usually writes a save,
 * launches, visits the hive, then gains items and opens bundles, reading the outcome from the
 * queue or from the merge table. How many cells are free decides whether contents land on the
 * table or stay in their bundle, so many tests set the room first. Relaunching or restarting shows
 * what the save carries over.
 */
#include <nlohmann/json.hpp>

#include "support/Throws.h"
#include "support/WithHive.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class HiveManagerTest : public WithHive<> {
protected:
    // No bundle holds a mining item unless the test rolls one.
    void LaunchWith(const PlayerSaveData& save) {
        // The save has to be written before the launch, which is what reads it.
        WriteSave(save);
        Launch();
        UnlockAndVisitHive();
        // A roll of 1 lies above the 0.4 up to which a mining item is given. The values are set
        // last, so that launching and visiting cannot use them up.
        random.values.assign(20, 1);
    }

    void LeaveRoomFor(int cells) {
        // Emptying the table first makes the room exact, and also means that later counts see only
        // what was placed after this call. With 14 cells, room for 2 puts down 12 buns.
        for (const auto& tile : Table().AllHexTiles()) tile->SetItemID({});
        Table().AddItems("ITEM_BUN", Table().GetEmptyCellCount() - cells, MergeTableItemOrigin::Unknown);
    }

    std::vector<std::string> Queue() {
        std::vector<std::string> queue;
        for (const ProcessedItemBundleData& bundle : Hive().ProcessedItemBundleDataList()) {
            // The reference stays good only until the queue grows again, which happens in the next
            // round at the earliest.
            std::string& text = queue.emplace_back(bundle.BundleID);
            for (const auto& [itemID, amount] : bundle.CurrentBundleContents)
                text += fmt::format(" {}:{}", itemID, amount);
        }
        return queue;
    }

    // The queue must not be empty here, as back() has no meaning on an empty list.
    void OpenLast() { Hive().TryToOpen(Hive().ProcessedItemBundleDataList().back()); }
    void Gain(const ItemCollection& items) { Services().itemManager.AddItems(items, ""); }
};

TEST_F(HiveManagerTest, BundlesAndMergeableItemsAreTakenInAtLoadAndAsTheyArrive) {
    PlayerSaveData save = SaveWith(1);
    save.InventoryCategories.Add("Item", {});
    // The intake empties the category that it walks, here from its back half.
    for (const char* id :
         {"ITEM_JAR", "ITEM_030", "ITEM_031", "ITEM_032", "ITEM_DROP", "ITEM_FLOWER_COMMONa"})
        save.InventoryCategories.Get("Item").Set(id, 2);
    LaunchWith(save);
    Gain({{"BUNDLE_PICNIC", 2}, {"ITEM_DROP", 1}});

    // What was held at load comes first. The drop gained later joins the makeshift bundle as an
    // entry of its own instead of raising the 2 to 3, and two picnic bundles take two places,
    // still without contents because nobody has opened them.
    EXPECT_THAT(Queue(), ElementsAre("BUNDLE_MAKESHIFT ITEM_DROP:2 ITEM_FLOWER_COMMONa:2 ITEM_DROP:1",
                                     "BUNDLE_PICNIC", "BUNDLE_PICNIC"));
    EXPECT_EQ(Held("ITEM_DROP") + Held("BUNDLE_PICNIC"), 0);
    EXPECT_EQ(Held("ITEM_JAR"), 2);
}

TEST_F(HiveManagerTest, AQueuedBundleKeepsWhatFindsNoRoom) {
    LaunchWith(SaveWith(1));
    Gain({{"BUNDLE_PICNIC", 1}});
    LeaveRoomFor(2);
    // Contents are rolled when a bundle is first opened, so the roll must be set before that.
    random.ranges = {1};
    OpenLast();
    // The two free cells took two drops, and the other three items wait in the bundle. The wing
    // then makes room for them, which brings the table to 2 + 1 drops and 2 jars.
    EXPECT_THAT(Queue(), ElementsAre("BUNDLE_PICNIC ITEM_JAR:2 ITEM_DROP:1"));

    Gain({{TABLE_WING, 1}});
    OpenLast();
    EXPECT_THAT(Queue(), IsEmpty());
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 3);
    EXPECT_EQ(Table().GetCountForItemID("ITEM_JAR"), 2);
}

TEST_F(HiveManagerTest, WhatArrivesWhileTheMakeshiftBundleIsPlacedStaysInIt) {
    LaunchWith(SaveWith(1));
    Gain({{"ITEM_FLOWER_COMMONa", 2}});
    Lifetime listening;
    for (const auto& tile : Table().AllHexTiles())
        listening.Listen(tile->OnItemNewToTable, [this] { Gain({{"ITEM_DROP", 1}}); });

    // The bundle grows while it is being emptied: each of the two flowers that lands brings in a
    // drop. Those two entries must be neither placed in this opening nor lost when it ends.
    OpenLast();
    EXPECT_EQ(Table().GetCountForItemID("ITEM_FLOWER_COMMONa"), 2);
    EXPECT_THAT(Queue(), ElementsAre("BUNDLE_MAKESHIFT ITEM_DROP:1 ITEM_DROP:1"));
}

TEST_F(HiveManagerTest, ACollectorWaitsAgainOnlyOnceAllIsPlacedAndTutorialSeedsAreNotKept) {
    LaunchWith(SaveWith(5));
    LeaveRoomFor(1);
    Hive().GiveHoneyBundle();
    Hive().GiveSeedsBundle();
    // One drop of three found the free cell, and two are kept for the next try. That left no room
    // for the seeds, which are not kept at all. Neither wait has begun again.
    EXPECT_THAT(Hive().HoneyProcessedItemBundleData().CurrentBundleContents,
                ElementsAre(ItemAmount("ITEM_DROP", 2)));
    EXPECT_FALSE(Hive().SeedsProcessedItemBundleData().IsPartialyOpened);
    EXPECT_LE(Hive().TimeLeftUntilHoneyBundleReady(), 0);
    EXPECT_LE(Hive().TimeLeftUntilSeedsBundleReady(), 0);

    LeaveRoomFor(12);
    Hive().GiveHoneyBundle();
    Hive().GiveSeedsBundle();
    // Clearing the table removed the first drop, so these two are the ones that were kept.
    EXPECT_EQ(Table().GetCountForItemID("ITEM_DROP"), 2);
    EXPECT_EQ(Table().GetCountForItemID("ITEM_FLOWER_COMMONa"), 3);
    EXPECT_EQ(Hive().TimeLeftUntilHoneyBundleReady(), 3600);
    EXPECT_EQ(Hive().TimeLeftUntilSeedsBundleReady(), 7200);

    Gain({{"ITEM_XP", 10}});
    // The clock has not been moved since the last seeds, so giving them does not itself enforce
    // the wait. Seven of the twelve cells are still free, so the two seeds added are the bundle's
    // whole content and not a limit of room.
    Hive().GiveSeedsBundle();
    EXPECT_EQ(Table().GetCountForItemID("ITEM_FLOWER_COMMONa"), 5);
}

TEST_F(HiveManagerTest, MiningItemsFollowTheirSharesUpToTenADay) {
    LaunchWith(SaveWith(1));
    // On a full table nothing can be placed, so an opened bundle keeps all that it rolled and its
    // last entry can be read from the queue.
    LeaveRoomFor(0);
    const auto lastEntry = [this](float chance, float share) {
        Gain({{"BUNDLE_HONEY", 1}});
        random.values = {chance, share};
        OpenLast();
        return Hive().ProcessedItemBundleDataList().back().CurrentBundleContents.back().ItemID;
    };
    EXPECT_EQ(lastEntry(0.41f, 0), "ITEM_DROP");
    // The first roll decides whether a mining item is given, with 0.4 still counting, and the
    // second picks which one.
    EXPECT_EQ(lastEntry(0.4f, 0.65f), "ITEM_030");
    EXPECT_EQ(lastEntry(0, 0.7f), "ITEM_031");
    EXPECT_EQ(lastEntry(0, 0.95f), "ITEM_032");
    // Three were given above, and these seven bring the day to ten. After that even a roll of 0
    // gives none, also after a relaunch, until the next day.
    for (int given = 3; given < 10; ++given) EXPECT_EQ(lastEntry(0, 0.96f), "ITEM_033");
    Relaunch();
    EXPECT_EQ(lastEntry(0, 0), "ITEM_DROP");
    Skip(24h);
    EXPECT_EQ(lastEntry(0, 0), "ITEM_030");
}

TEST_F(HiveManagerTest, FlowerPoolsLastAWeekAndAnEmptyOneIsRebuilt) {
    PlayerSaveData save = SaveWith(1);
    HiveManagerSaveData& hive = save.HiveManagerSaveData;
    hive.SeedsProcessedItemBundleData.BundleID = "BUNDLE_SEEDS";
    hive.LastTimeFlowerPoolDataReset = {device.clock.UtcNow()};
    hive.CurrentFlowerListCommon = {"FLOWER_POPPY"};
    LaunchWith(save);
    const auto poolAfterAMerge = [this] {
        EXPECT_THAT(Hive().GetMergeResultItemID("ITEM_FLOWER_COMMONa"),
                    AnyOf("FLOWER_CLOVER", "FLOWER_POPPY"));
        return Hive().GetSaveData().CurrentFlowerListCommon;
    };
    const auto both = testing::UnorderedElementsAre("FLOWER_CLOVER", "FLOWER_POPPY");

    // At 167 hours the pool is one hour short of a week and stays as saved; the next hour makes it
    // 168 and the merge rebuilds it. The flower drawn is not taken out of the pool.
    Skip(167h);
    EXPECT_THAT(poolAfterAMerge(), ElementsAre("FLOWER_POPPY"));
    Skip(1h);
    EXPECT_THAT(poolAfterAMerge(), both);

    // The time of the reset is renewed so that age cannot cause this rebuild. The cause is that
    // the pool's only ID is none of the flowers a merge can give.
    hive.LastTimeFlowerPoolDataReset = {device.clock.UtcNow()};
    hive.CurrentFlowerListCommon = {"FLOWER_LONG_GONE"};
    WriteSave(save);
    Restart();
    EXPECT_THAT(poolAfterAMerge(), both);
}

TEST_F(HiveManagerTest, TheFirstRepairHappensOnce) {
    AddBareScene(HIVE_CRAFTING_PANEL_SCENE_NAME, false);
    WriteSave(SaveWith(1));
    Launch();
    Services().sceneLoader.AddSceneAsync(HIVE_CRAFTING_PANEL_SCENE_NAME);
    RunFrames(2);
    ASSERT_TRUE(Services().sceneLoader.IsSceneLoaded(HIVE_CRAFTING_PANEL_SCENE_NAME));
    UnlockAndVisitHive();
    EXPECT_FALSE(Services().sceneLoader.IsSceneLoaded(HIVE_CRAFTING_PANEL_SCENE_NAME));
    EXPECT_THAT(TakeLogged(LogType::Info), testing::Contains(testing::HasSubstr("CUTSCENE_MERGE_INTRO")));
    EXPECT_TRUE(Services().milestoneManager.IsRecipeSeen("RESEARCH_HIVEUPGRADE_002"));
    EXPECT_EQ(Hive().HiveLevel(), 1);

    Gain({{BASE_TABLE, 1}, {"UPGRADE_HIVE_002", 1}});
    // Set only to show that the flag does not outlive a relaunch.
    Hive().SceneChangeViaTooltip = true;
    Relaunch();
    EXPECT_THAT(TakeLogged(LogType::Info),
                Not(testing::Contains(testing::HasSubstr("CUTSCENE_MERGE_INTRO"))));
    EXPECT_EQ(Hive().HiveLevel(), 2);
    EXPECT_TRUE(Hive().MergeTableUnlocked());
    EXPECT_FALSE(Hive().SceneChangeViaTooltip);
}

TEST_F(HiveManagerTest, ItCallsForAReadyCollectorNewResearchOrABundleThatHasRoom) {
    LaunchWith(SaveWith(1));
    EXPECT_TRUE(Hive().DoesRequireAttention());
    Hive().GiveHoneyBundle();
    Hive().GiveSeedsBundle();
    Gain({{"ITEM_DROP", 1}});
    // The loose drop waits in a makeshift bundle with room on the table, yet that alone does not
    // call the player.
    EXPECT_FALSE(Hive().DoesRequireAttention());
    Gain({{"BUNDLE_PICNIC", 1}});
    EXPECT_TRUE(Hive().DoesRequireAttention());
    LeaveRoomFor(0);
    EXPECT_FALSE(Hive().DoesRequireAttention());
    Gain({{"RESEARCH_HIVEUPGRADE_003", 1}});
    EXPECT_TRUE(Hive().DoesRequireAttention());
}

TEST_F(HiveManagerTest, ABusyHiveIsSavedLoadedAndSavedToTheSameBytes) {
    LaunchWith(SaveWith(6));
    Hive().SetHasBeenVisted(true);
    Hive().GetMergeResultItemID("ITEM_FLOWER_COMMONa");
    Hive().GiveSeedsBundle();
    LeaveRoomFor(1);
    random.values = {0, 0};
    Hive().GiveHoneyBundle();
    Gain({{"ITEM_DROP", 4}, {"BUNDLE_PICNIC", 2}});
    // The honey has taken the last free cell, so this opening rolls the contents and keeps them
    // all in the queue.
    OpenLast();

    const std::string saved = Json::ToText(Hive().GetSaveData());
    Relaunch();
    EXPECT_EQ(Json::ToText(Hive().GetSaveData()), saved);
    VisitHive();
    EXPECT_EQ(Json::ToText(Hive().GetSaveData()), saved);
}

// Old saves are read by these names, misspellings and all.
TEST_F(HiveManagerTest, ItsSaveKeepsTheKeysThatOldSavesHold) {
    LaunchWith(SaveWith(1));
    Gain({{"ITEM_DROP", 1}});
    std::vector<std::string> keys;
    std::function<void(const nlohmann::ordered_json&, const std::string&)> walk =
        [&](const nlohmann::ordered_json& json, const std::string& path) {
            // The first element speaks for the whole array, giving paths such as
            // ProcessedItemBundleDataList.[].BundleID. An empty array adds no paths, which is why
            // an item is gained beforehand.
            if (json.is_array() && !json.empty()) return walk(json.front(), path + "[].");
            if (!json.is_object()) return;
            for (const auto& member : json.items()) {
                keys.push_back(path + member.key());
                walk(member.value(), keys.back() + ".");
            }
        };
    walk(nlohmann::ordered_json::parse(Json::ToText(Hive().GetSaveData())), "");
    EXPECT_THAT(keys, testing::IsSupersetOf({"ProcessedItemBundleDataList.[].BundleID",
                                             "ProcessedItemBundleDataList.[].IsPartialyOpened",
                                             "ProcessedItemBundleDataList.[].CurrentBundleContents.[].ItemID",
                                             "ProcessedItemBundleDataList.[].CurrentBundleContents.[].Amount",
                                             "MergeMapManagerSaveData.AllHexTiles.[].ItemID",
                                             "MergeMapManagerSaveData.AllHexTiles.[].GridPosition.x",
                                             "MergeMapManagerSaveData.AllHexTiles.[].GridPosition.y"}));
    // Only the top level is left, and it must match exactly and in order; the ordered JSON type
    // keeps the keys as written instead of sorting them.
    std::erase_if(keys, [](const std::string& key) { return key.find('.') != std::string::npos; });
    EXPECT_THAT(
        keys,
        ElementsAre("ProcessedItemBundleDataList", "HoneyProcessedItemBundleData",
                    "SeedsProcessedItemBundleData", "LastTimeHoneyCollected", "LastTimeSeedsCollected",
                    "LastTimeFlowerPoolDataReset", "CurrentFlowerListCommon", "CurrentFlowerListUncommon",
                    "CurrentFlowerListRare", "CurrentFlowerListEpic", "CurrentFlowerListLegendary",
                    "ProcessedUpgrades", "HasBeenVisted", "MineClearingItemsGivenToday", "CurrentDayID",
                    "HiveLevel", "MergeMapManagerSaveData"));
}

TEST_F(HiveManagerTest, WildCountsInASaveDoNoHarmAndAWildLevelIsRefused) {
    PlayerSaveData save = SaveWith(1);
    ProcessedItemBundleData bundle{"BUNDLE_MAKESHIFT", true, {{"ITEM_DROP", 1}, {"ITEM_JAR", INT_MAX}}};
    bundle.CurrentBundleContents[0].Amount = -3;
    save.HiveManagerSaveData.ProcessedItemBundleDataList = {bundle};
    LaunchWith(save);
    OpenLast();
    // Twelve jars filled the free cells. The entry of -3 placed nothing and is gone.
    EXPECT_THAT(Queue(), ElementsAre(fmt::format("BUNDLE_MAKESHIFT ITEM_JAR:{}", INT_MAX - 12)));

    Gain({{"BUNDLE_PICNIC", INT_MAX}});
    // The makeshift bundle holds one place in the queue, so one picnic fewer than the limit is
    // taken in and the rest stay in the inventory.
    EXPECT_EQ(Held("BUNDLE_PICNIC"), INT_MAX - HiveManager::MAX_QUEUED_BUNDLES + 1);

    for (const int level : {-1, 4})
        EXPECT_THAT([&] { Hive().Setup({.HiveLevel = level}); }, ThrowsWith("no level"));
}

}  // namespace
}  // namespace Quillmere
