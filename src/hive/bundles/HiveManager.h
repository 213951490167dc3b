#pragma once

#include <tsl/ordered_set.h>

#include <array>
#include <list>
#include <string_view>

#include "core/lifecycle/IRestartable.h"
#include "core/progress/MilestoneManager.h"
#include "garden/bees/BeeManager.h"
#include "hive/bundles/FlowerPools.h"
#include "hive/bundles/HiveManagerSaveData.h"
#include "hive/crafting/RecipeManager.h"

namespace Quillmere {

class MergeTableGridManager;
class SceneLoader;
class TimeManager;
struct ItemBundleData;

// Feeds the merge table: it queues every bundle and mergeable item that reaches the inventory, and runs the
// honey and seed collectors. It also applies the upgrades of the hive and of the table.
class HiveManager final : public IRestartable {
public:
    struct CraftingStation {
        const char* BeeID;
        const char* RecipeGroupID;
    };
    // Oldest first. A bundle stays where it is until it is used up.
    using BundleQueue = std::list<ProcessedItemBundleData>;

    static constexpr const char* HONEY_BUNDLE_ID = "BUNDLE_HONEY";
    static constexpr const char* SEEDS_BUNDLE_ID = "BUNDLE_SEEDS";
    static constexpr const char* TUTORIAL_SEEDS_BUNDLE_ID = "BUNDLE_SEEDS_TUTORIAL";
    static constexpr const char* MAKESHIFT_BUNDLE_ID = "BUNDLE_MAKESHIFT";  // gathers loose items
    static constexpr int TUTORIAL_SEEDS_LEVEL_THRESHOLD = 5;                // the last level that gets them

    static constexpr std::chrono::seconds HONEY_PRODUCTION_COOLDOWN = std::chrono::hours(1);
    static constexpr std::chrono::seconds SEED_PRODUCTION_COOLDOWN = std::chrono::hours(2);
    static constexpr std::chrono::seconds SEED_BUNDLE_DATA_REFRESH_COOLDOWN = std::chrono::days(7);

    static constexpr float CHANCE_FOR_MINING_ITEM_FROM_BUNDLE = 0.4f;
    static constexpr int NUM_MINING_ITEMS_PER_DAY = 10;
    // ITEM_033 has the share that these leave.
    static constexpr float MINE_CHANCE_ITEM_030 = 0.65f;
    static constexpr float MINE_CHANCE_ITEM_031 = 0.05f;
    static constexpr float MINE_CHANCE_ITEM_032 = 0.25f;

    // A save can claim any number of bundles. Those beyond this stay in the inventory for later.
    static constexpr int MAX_QUEUED_BUNDLES = 10'000;

    static constexpr std::array MERGE_TABLE_UPGRADES = {MilestoneManager::STARTING_HIVE_UPGRADE_ID,
                                                        "UPGRADE_MERGETABLE_001",
                                                        "UPGRADE_MERGETABLE_002",
                                                        "UPGRADE_MERGETABLE_003",
                                                        "UPGRADE_MERGETABLE_004",
                                                        "UPGRADE_MERGETABLE_005",
                                                        "UPGRADE_MERGETABLE_006"};
    static constexpr std::array HIVE_UPGRADES = {MilestoneManager::STARTING_HIVE_UPGRADE_ID,
                                                 "UPGRADE_HIVE_002", "UPGRADE_HIVE_003"};
    static constexpr CraftingStation BEE_CRAFTING_STATION_LOOKUP[] = {
        {BeeManager::BEE_CRAFTER_01, RecipeManager::RECIPEGROUP_RESEARCH_ID},
        {BeeManager::BEE_CRAFTER_02, "RECIPEGROUP_HIVESTATION01"},
        {BeeManager::BEE_CRAFTER_03, "RECIPEGROUP_HIVESTATION02"},
    };

    // All three are raised also when nothing found room.
    Event<> OnHoneyBundleOpened;
    Event<> OnSeedBundleOpened;
    Event<> OnItemBundleOpened;
    Event<std::string> OnTooltipSceneChange;  // the location to show

    // Set by the guide tooltip while it travels into the hive.
    bool SceneChangeViaTooltip = false;

    HiveManager(const TimeManager& timeManager, const DataStore& dataStore, Inventory& inventory,
                const RecipeManager& recipeManager, MilestoneManager& milestoneManager,
                MergeTableGridManager& mergeTableGridManager, AnalyticsManager& analyticsManager,
                CutsceneManager& cutsceneManager, SceneLoader& sceneLoader, Random& random, Log& log);

    // Throws for a hive level that does not exist.
    void Setup(const HiveManagerSaveData& saveData);
    HiveManagerSaveData GetSaveData() const;
    void Restart() override;

    bool IsHiveUnlocked() const;
    int HiveLevel() const { return _hiveLevel; }
    bool MergeTableUnlocked() const { return _mergeTableUnlocked; }
    void SetMergeTableUnlocked(bool isUnlocked) { _mergeTableUnlocked = isUnlocked; }
    bool HasBeenVisted() const { return _hasBeenVisted; }
    void SetHasBeenVisted(bool hasBeenVisted) { _hasBeenVisted = hasBeenVisted; }
    bool DoesRequireAttention() const;
    void TooltipSceneChange(const std::string& location) const;

    const BundleQueue& ProcessedItemBundleDataList() const { return _queue; }
    // Both take a bundle of the queue. The first rolls its contents anew; the second rolls them only if it is
    // still closed, and places all that finds room.
    void generateBundleContents(const ProcessedItemBundleData& processedItemBundleData,
                                const ItemBundleData& itemBundleData);
    void TryToOpen(const ProcessedItemBundleData& processedItemBundleData);

    const ProcessedItemBundleData& HoneyProcessedItemBundleData() const { return _honey.bundle; }
    const ProcessedItemBundleData& SeedsProcessedItemBundleData() const { return _seeds.bundle; }
    DateTime HoneyBundleReadyTime() const { return _honey.lastCollected + HONEY_PRODUCTION_COOLDOWN; }
    DateTime SeedBundleReadyTime() const { return _seeds.lastCollected + SEED_PRODUCTION_COOLDOWN; }
    // Whole seconds; zero or less once the time has come.
    std::int64_t TimeLeftUntilHoneyBundleReady() const;
    std::int64_t TimeLeftUntilSeedsBundleReady() const;
    std::int64_t TimeLeftUntilFlowerPoolDataReset() const;
    // Neither asks whether the collector is ready. Its wait starts anew once a bundle is placed in full.
    void GiveHoneyBundle();
    void GiveSeedsBundle();

    // Empty when it turns into nothing. For a mergeable seed each call draws a flower.
    std::string GetMergeResultItemID(const std::string& itemID);

    // Empty for a station outside the hive.
    static std::string GetBeeIDForCraftingStationID(std::string_view craftingStationID);
    // Throws KeyNotFoundError for a bee without a station.
    static std::string GetCraftingStationIDForBeeID(std::string_view beeID);

private:
    struct Collector {
        ProcessedItemBundleData bundle;
        DateTime lastCollected{};
    };

    static Collector RestoreCollector(const ProcessedItemBundleData& saved, DateTime lastCollected,
                                      const char* bundleID);
    std::int64_t SecondsUntil(DateTime lastTime, std::chrono::seconds cooldown) const;

    void HandleItemChanged(const std::string& category, const std::string& itemID, int oldAmount,
                           int newAmount);
    void TakeInBundles();
    void TakeInIfMergeable(const std::string& itemID);
    void ApplyUpgradeTokens();
    void UpgradeHive(const std::string& tokenID);

    BundleQueue::iterator FindQueued(const ProcessedItemBundleData& bundle);
    void RollContents(ProcessedItemBundleData& bundle, const ItemBundleData& itemBundleData);
    void RollMiningItem(ItemCollection& contents);
    // False if some are left, which are then all that the entry holds.
    bool Place(ItemCollection& contents, std::size_t index);
    // Stops at the first entry that does not fit. True when nothing is left.
    bool AddContentsFromItemBundle(ProcessedItemBundleData& bundle);
    void StartNextPeriod(Collector& collector);

    const TimeManager& _timeManager;
    const DataStore& _dataStore;
    Inventory& _inventory;
    const RecipeManager& _recipeManager;
    MilestoneManager& _milestoneManager;
    MergeTableGridManager& _mergeTableGridManager;
    AnalyticsManager& _analyticsManager;
    CutsceneManager& _cutsceneManager;
    SceneLoader& _sceneLoader;
    Random& _random;

    BundleQueue _queue;
    Collector _honey;
    Collector _seeds;
    FlowerPools _flowerPools;
    tsl::ordered_set<std::string> _processedUpgrades;
    int _mineClearingItemsGivenToday = 0;
    std::string _currentDayID;
    int _hiveLevel = 0;
    bool _hasBeenVisted = false;
    bool _mergeTableUnlocked = false;
    Subscription _itemChanged;
};

}  // namespace Quillmere
