/*
 * Runs the hive's stock of bundles and the upgrades that raise its level. Setup restores the state
 * and subscribes to the inventory; from then on gained bundles and mergeable items move out of the
 * inventory into a queue, and TryToOpen moves a queued bundle's contents onto the merge table.
 * Honey and seeds bypass the queue: each has a collector with one bundle and a time, refilled
 * after a cooldown. What the table cannot hold stays in its bundle for the next try, except for
 * the tutorial's seeds.
 */
#include "hive/bundles/HiveManager.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/time/DateTimeExtensions.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Random.h"
#include "hive/merge/MergeTableGridManager.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {
namespace {

bool IsAmong(const auto& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Place leaves an entry with amount 0 where it was, so that indexes hold while a bundle is being
// emptied; this clears such entries afterwards.
void DropSpentEntries(ProcessedItemBundleData& bundle) {
    std::erase_if(bundle.CurrentBundleContents, [](const ItemAmount& entry) { return entry.Amount <= 0; });
}

// The text is saved and compared for equality only, to notice that the day has changed.
std::string DayID(DateTime time) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    return fmt::format("{:02}/{:02}/{:04}", unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
}

// Walks up the summed shares. With shares of 0.5, 0.3 and 0.1, a roll of 0.7 is above 0.5 but
// within 0.8 and gives ITEM_031; a roll above 0.9 falls through to ITEM_033.
const char* MiningItemFor(float roll) {
    float share = HiveManager::MINE_CHANCE_ITEM_030;
    if (roll <= share) return "ITEM_030";
    share += HiveManager::MINE_CHANCE_ITEM_031;
    if (roll <= share) return "ITEM_031";
    share += HiveManager::MINE_CHANCE_ITEM_032;
    return roll <= share ? "ITEM_032" : "ITEM_033";
}

}  // namespace

HiveManager::HiveManager(const TimeManager& timeManager, const DataStore& dataStore, Inventory& inventory,
                         const RecipeManager& recipeManager, MilestoneManager& milestoneManager,
                         MergeTableGridManager& mergeTableGridManager, AnalyticsManager& analyticsManager,
                         CutsceneManager& cutsceneManager, SceneLoader& sceneLoader, Random& random, Log& log)
    : _timeManager(timeManager),
      _dataStore(dataStore),
      _inventory(inventory),
      _recipeManager(recipeManager),
      _milestoneManager(milestoneManager),
      _mergeTableGridManager(mergeTableGridManager),
      _analyticsManager(analyticsManager),
      _cutsceneManager(cutsceneManager),
      _sceneLoader(sceneLoader),
      _random(random),
      _flowerPools(dataStore, random, log) {}

void HiveManager::Setup(const HiveManagerSaveData& saveData) {
    // Levels run from 0 to the number of upgrades, both included. The check comes first, so a bad
    // level throws before any state changes.
    if (saveData.HiveLevel < 0 || saveData.HiveLevel > std::ssize(HIVE_UPGRADES))
        throw ArgumentError("The hive has no level {}.", saveData.HiveLevel);

    // The table is restored before the steps at the end, which may unlock sections on it.
    _mergeTableGridManager.SetupFromSaveData(saveData.MergeMapManagerSaveData);
    _queue.assign(saveData.ProcessedItemBundleDataList.begin(), saveData.ProcessedItemBundleDataList.end());
    std::ranges::for_each(_queue, DropSpentEntries);
    _honey = RestoreCollector(saveData.HoneyProcessedItemBundleData, saveData.LastTimeHoneyCollected.DateTime,
                              HONEY_BUNDLE_ID);
    _seeds = RestoreCollector(saveData.SeedsProcessedItemBundleData, saveData.LastTimeSeedsCollected.DateTime,
                              SEEDS_BUNDLE_ID);
    _flowerPools.Setup(saveData);
    // Must be in place before ApplyUpgradeTokens, or tokens handled in an earlier session would
    // raise the level again.
    _processedUpgrades = {saveData.ProcessedUpgrades.begin(), saveData.ProcessedUpgrades.end()};
    _hasBeenVisted = saveData.HasBeenVisted;
    _mineClearingItemsGivenToday = std::max(saveData.MineClearingItemsGivenToday, 0);
    _currentDayID = saveData.CurrentDayID;
    _hiveLevel = saveData.HiveLevel;

    _itemChanged = _inventory.OnItemChanged.Subscribe(this, &HiveManager::HandleItemChanged);
    TakeInBundles();
    // Loops over a copy, because TakeInIfMergeable removes items from the inventory on the way.
    for (const auto& [itemID, amount] : InventoryItems(_inventory.GetItems(InventoryCategoryType::Item)))
        TakeInIfMergeable(itemID);
    ApplyUpgradeTokens();
}

HiveManager::Collector HiveManager::RestoreCollector(const ProcessedItemBundleData& saved,
                                                     DateTime lastCollected, const char* bundleID) {
    // No ID means that nothing was saved for this collector. It gets its ID now, and the next save
    // carries it, which also tells FlowerPools that the game is no longer new.
    if (saved.BundleID.empty()) return {{bundleID}};
    Collector collector{saved, lastCollected};
    DropSpentEntries(collector.bundle);
    return collector;
}

HiveManagerSaveData HiveManager::GetSaveData() const {
    // Designated initialisers have to follow the order in which the struct declares its fields.
    // The flower lists and their reset time are left out here and filled in by SaveInto.
    HiveManagerSaveData saveData{
        .ProcessedItemBundleDataList = {_queue.begin(), _queue.end()},
        .HoneyProcessedItemBundleData = _honey.bundle,
        .SeedsProcessedItemBundleData = _seeds.bundle,
        .LastTimeHoneyCollected = {_honey.lastCollected},
        .LastTimeSeedsCollected = {_seeds.lastCollected},
        .ProcessedUpgrades = {_processedUpgrades.begin(), _processedUpgrades.end()},
        .HasBeenVisted = _hasBeenVisted,
        .MineClearingItemsGivenToday = _mineClearingItemsGivenToday,
        .CurrentDayID = _currentDayID,
        .HiveLevel = _hiveLevel,
        .MergeMapManagerSaveData = _mergeTableGridManager.GetSaveData(),
    };
    _flowerPools.SaveInto(saveData);
    return saveData;
}

void HiveManager::Restart() {
    // Unsubscribes first, so that inventory changes during the restart no longer reach the queue.
    _itemChanged.Reset();
    _queue.clear();
    _honey = _seeds = {};
    _processedUpgrades.clear();
    for (auto* event : {&OnHoneyBundleOpened, &OnSeedBundleOpened, &OnItemBundleOpened}) event->Clear();
    _mergeTableGridManager.Restart();
    _mergeTableUnlocked = SceneChangeViaTooltip = false;
}

bool HiveManager::IsHiveUnlocked() const {
    return _inventory.GetItems(InventoryCategoryType::Bee).GetAmount(BeeManager::BEE_CRAFTER_01) > 0;
}

bool HiveManager::DoesRequireAttention() const {
    if (_mergeTableUnlocked && (TimeLeftUntilHoneyBundleReady() <= 0 || TimeLeftUntilSeedsBundleReady() <= 0))
        return true;
    if (_recipeManager.CanMakeAnyRecipeInGroup(RecipeManager::RECIPEGROUP_RESEARCH_ID) ||
        _recipeManager.HasUnseenRecipesInGroup(RecipeManager::RECIPEGROUP_RESEARCH_ID))
        return true;
    // An empty queue asks for nothing, since all_of is true for it. One bundle not yet begun is
    // enough if a cell is free; the makeshift bundle is created as partly opened and so never
    // counts.
    return _mergeTableGridManager.GetEmptyCellCount() > 0 &&
           !std::ranges::all_of(_queue, &ProcessedItemBundleData::IsPartialyOpened);
}

void HiveManager::TooltipSceneChange(const std::string& location) const {
    if (!location.empty()) OnTooltipSceneChange.Raise(location);
}

void HiveManager::generateBundleContents(const ProcessedItemBundleData& processedItemBundleData,
                                         const ItemBundleData& itemBundleData) {
    RollContents(*FindQueued(processedItemBundleData), itemBundleData);
}

void HiveManager::TryToOpen(const ProcessedItemBundleData& processedItemBundleData) {
    // This iterator and the reference to its contents are held while Place runs, and a listener
    // may append to the queue meanwhile. BundleQueue must therefore be a container whose
    // insertions leave both valid.
    const auto bundle = FindQueued(processedItemBundleData);
    ItemCollection& contents = bundle->CurrentBundleContents;
    // The makeshift bundle is never rolled: it holds just what came from the inventory.
    if (contents.empty() && bundle->BundleID != MAKESHIFT_BUNDLE_ID)
        generateBundleContents(*bundle, _dataStore.ItemBundleData().Get(bundle->BundleID));
    // Every entry present at the start gets a try, from the last to the first, even if an earlier
    // one did not fit. Entries appended meanwhile wait for the next opening.
    for (std::size_t count = contents.size(); count > 0; --count) Place(contents, count - 1);
    DropSpentEntries(*bundle);
    if (contents.empty()) _queue.erase(bundle);
    OnItemBundleOpened.Raise();
}

std::int64_t HiveManager::TimeLeftUntilHoneyBundleReady() const {
    return SecondsUntil(_honey.lastCollected, HONEY_PRODUCTION_COOLDOWN);
}

std::int64_t HiveManager::TimeLeftUntilSeedsBundleReady() const {
    return SecondsUntil(_seeds.lastCollected, SEED_PRODUCTION_COOLDOWN);
}

std::int64_t HiveManager::TimeLeftUntilFlowerPoolDataReset() const {
    return SecondsUntil(_flowerPools.LastReset(), SEED_BUNDLE_DATA_REFRESH_COOLDOWN);
}

std::int64_t HiveManager::SecondsUntil(DateTime lastTime, std::chrono::seconds cooldown) const {
    using DateTimeExtensions::ToUnixTimestamp;
    // Zero or less means ready. Last time 1000, now 1600 and a cooldown of 900 leave 300 seconds;
    // at 2000 the result is -100.
    return ToUnixTimestamp(lastTime) - ToUnixTimestamp(_timeManager.Time()) + cooldown.count();
}

void HiveManager::GiveHoneyBundle() {
    // The timer is not checked here, so the caller has to. The cooldown restarts only once
    // everything has fitted; until then the collector stays ready and hands out its leftovers
    // first.
    if (AddContentsFromItemBundle(_honey.bundle)) StartNextPeriod(_honey);
    OnHoneyBundleOpened.Raise();
}

void HiveManager::GiveSeedsBundle() {
    // What does not fit of this one is dropped; the collector then stays ready for a whole new one.
    ProcessedItemBundleData tutorialBundle{TUTORIAL_SEEDS_BUNDLE_ID};
    // The threshold level itself still counts as tutorial. The collector's own bundle is not
    // opened then, but its cooldown starts if the tutorial bundle fits whole.
    const bool isInTutorial = _milestoneManager.PlayerLevel() <= TUTORIAL_SEEDS_LEVEL_THRESHOLD;
    if (AddContentsFromItemBundle(isInTutorial ? tutorialBundle : _seeds.bundle)) StartNextPeriod(_seeds);
    OnSeedBundleOpened.Raise();
}

std::string HiveManager::GetMergeResultItemID(const std::string& itemID) {
    const ItemData* item = _dataStore.ItemData().TryGet(itemID);
    if (!item) throw ArgumentError("Item ID ({}) does not exist in Item data.", itemID);
    if (itemID.find(FlowerData::FLOWERITEM_PREFIX) == std::string::npos)
        return item->MergeResultID.value_or("");

    // The refresh is lazy: pools past their cooldown are rolled anew when a flower seed is next
    // merged, not when the time runs out.
    if (TimeLeftUntilFlowerPoolDataReset() <= 0) _flowerPools.Reset(_timeManager.Time());
    return _flowerPools.Draw(itemID, _timeManager.Time());
}

// An unknown station gives an empty string, whereas the reverse lookup below throws for an unknown
// bee.
std::string HiveManager::GetBeeIDForCraftingStationID(std::string_view craftingStationID) {
    for (const CraftingStation& station : BEE_CRAFTING_STATION_LOOKUP) {
        if (station.RecipeGroupID == craftingStationID) return station.BeeID;
    }
    return {};
}

std::string HiveManager::GetCraftingStationIDForBeeID(std::string_view beeID) {
    const auto* station = std::ranges::find(BEE_CRAFTING_STATION_LOOKUP, beeID, &CraftingStation::BeeID);
    if (station == std::end(BEE_CRAFTING_STATION_LOOKUP)) throw KeyNotFoundError(beeID);
    return station->RecipeGroupID;
}

void HiveManager::HandleItemChanged(const std::string& category, const std::string& itemID, int oldAmount,
                                    int newAmount) {
    // Tokens are handled before the test for a gain; ApplyUpgradeTokens skips amounts of zero and
    // knows which tokens it has already counted.
    if (category == InventoryCategoryType::UpgradeToken) return ApplyUpgradeTokens();
    // Ignoring losses keeps the removals made by this class from setting off another round.
    if (newAmount <= oldAmount) return;
    if (category == InventoryCategoryType::ItemBundle) TakeInBundles();
    if (category == InventoryCategoryType::Item) TakeInIfMergeable(itemID);
}

void HiveManager::TakeInBundles() {
    const InventoryItems& held = _inventory.GetItems(InventoryCategoryType::ItemBundle);
    for (const auto& [bundleID, amount] : InventoryItems(held)) {
        // Queued first, because the tray redraws when it hears of the removal.
        while (held.GetAmount(bundleID) > 0 && std::ssize(_queue) < MAX_QUEUED_BUNDLES) {
            _queue.push_back({bundleID});
            _inventory.RemoveAmount(bundleID, 1);
        }
    }
}

void HiveManager::TakeInIfMergeable(const std::string& itemID) {
    const ItemData* item = _dataStore.ItemData().TryGet(itemID);
    // The amount is checked again because the caller's ID may come from a copy whose items have
    // since been moved.
    if (!item || !item->IsMergeable() || !_inventory.HasAny(itemID)) return;

    // All loose items share one makeshift bundle. It may take the queue past its limit, yet it
    // counts towards the size that TakeInBundles checks.
    auto makeshift = std::ranges::find(_queue, MAKESHIFT_BUNDLE_ID, &ProcessedItemBundleData::BundleID);
    if (makeshift == _queue.end())
        makeshift = _queue.insert(_queue.end(), {.BundleID = MAKESHIFT_BUNDLE_ID, .IsPartialyOpened = true});
    const ItemAmount held(itemID, _inventory.GetAmount(itemID));
    // Moves the whole amount as a new entry without merging: gaining 2 and later 3 of an item
    // leaves two entries.
    makeshift->CurrentBundleContents.push_back(held);
    _inventory.RemoveAmount(held);
}

void HiveManager::ApplyUpgradeTokens() {
    const InventoryItems tokens = _inventory.GetItems(InventoryCategoryType::UpgradeToken);
    for (const auto& [tokenID, amount] : tokens) {
        const bool unlocksSection = IsAmong(MERGE_TABLE_UPGRADES, tokenID);
        const bool upgradesHive = IsAmong(HIVE_UPGRADES, tokenID);
        if (amount <= 0 || (!unlocksSection && !upgradesHive)) continue;

        // Runs on each pass for every held section token, not just for new ones, so unlocking has
        // to bear repetition. Only the hive level depends on the token being new.
        if (unlocksSection) _mergeTableGridManager.UnlockMergeTableSection(tokenID);
        const bool isNew = _processedUpgrades.insert(tokenID).second;
        if (upgradesHive && isNew) UpgradeHive(tokenID);
    }
}

void HiveManager::UpgradeHive(const std::string& tokenID) {
    if (tokenID == MilestoneManager::STARTING_HIVE_UPGRADE_ID) {
        _milestoneManager.SetRecipeToSeen(RecipeManager::HIVE_UPGRADE_RECIPE_ORDER[1]);
        if (_sceneLoader.IsSceneLoaded(HIVE_CRAFTING_PANEL_SCENE_NAME))
            _sceneLoader.RemoveSceneAsync(HIVE_CRAFTING_PANEL_SCENE_NAME);
        _cutsceneManager.PlayCutscene("CUTSCENE_MERGE_INTRO", true);
    }
    // The cap keeps the level within what Setup accepts from a save.
    if (_hiveLevel < std::ssize(HIVE_UPGRADES)) ++_hiveLevel;
}

HiveManager::BundleQueue::iterator HiveManager::FindQueued(const ProcessedItemBundleData& bundle) {
    // Compares addresses, since several queued bundles can share an ID. Callers must pass the
    // queued object itself; a copy throws.
    const auto found = std::ranges::find(_queue, &bundle, [](const auto& queued) { return &queued; });
    if (found == _queue.end()) throw ArgumentError("That bundle is not in the queue.");
    return found;
}

void HiveManager::RollContents(ProcessedItemBundleData& bundle, const ItemBundleData& itemBundleData) {
    ItemCollection contents;
    // Takes one random entry from each selection that has any, so a bundle holds at most three
    // entries plus a mining item.
    for (const ItemCollection* selection :
         {&itemBundleData.ItemSelection1, &itemBundleData.ItemSelection2, &itemBundleData.ItemSelection3}) {
        if (!selection->empty())
            contents.push_back((*selection)[_random.Range(0, static_cast<int>(selection->size()))]);
    }
    RollMiningItem(contents);
    bundle.CurrentBundleContents = std::move(contents);
    // Tells AddContentsFromItemBundle not to roll again while leftovers remain.
    bundle.IsPartialyOpened = true;
    _analyticsManager.LogEvent("ItemBundleOpened", {{"ItemID", itemBundleData.ID}});
}

void HiveManager::RollMiningItem(ItemCollection& contents) {
    const std::string today = DayID(_timeManager.Time());
    // Stores today and compares the previous day in one step, so the count restarts with the first
    // roll of a new day. Both values are saved, so reloading does not renew the allowance.
    if (std::exchange(_currentDayID, today) != today) _mineClearingItemsGivenToday = 0;

    // This roll decides whether there is an item at all; a second, separate roll below decides
    // which.
    if (_random.Value() > CHANCE_FOR_MINING_ITEM_FROM_BUNDLE ||
        _mineClearingItemsGivenToday >= NUM_MINING_ITEMS_PER_DAY)
        return;
    contents.emplace_back(MiningItemFor(_random.Value()), 1);
    ++_mineClearingItemsGivenToday;
}

bool HiveManager::Place(ItemCollection& contents, std::size_t index) {
    // A copy: what a listener of the table gains meanwhile joins the makeshift bundle, and moves its entries.
    const ItemAmount entry = contents[index];
    const int left =
        _mergeTableGridManager.AddItems(entry.ItemID, entry.Amount, MergeTableItemOrigin::Bundle);
    // The entry keeps what found no room: if 3 of 5 fit, 2 stay and the result is false.
    contents[index].Amount = left;
    return left == 0;
}

bool HiveManager::AddContentsFromItemBundle(ProcessedItemBundleData& bundle) {
    ItemCollection& contents = bundle.CurrentBundleContents;
    // Contents are rolled once per period; a later call goes on with what is left. The loop below
    // stops at the first entry that does not fit whole, leaving the entries before it untried.
    if (!bundle.IsPartialyOpened && contents.empty())
        RollContents(bundle, _dataStore.ItemBundleData().Get(bundle.BundleID));
    while (!contents.empty() && Place(contents, contents.size() - 1)) contents.pop_back();
    return contents.empty();
}

void HiveManager::StartNextPeriod(Collector& collector) {
    // Keeps just the ID. Contents and the opened flag fall back to their defaults, which lets the
    // next collection roll anew.
    collector = {{collector.bundle.BundleID}, _timeManager.Time()};
}

}  // namespace Quillmere
