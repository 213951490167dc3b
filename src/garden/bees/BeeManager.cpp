/*
 * Keeps the bees and drives their tasks, chores and ranks. Setup loads the saved bees and starts
 * listening to the inventory, the garden and the expeditions; SetupTasksOnLoad then ties saved
 * tasks to their work again. A task goes through ApplyTask, which keeps one subscription per bee
 * in _taskEnds; when the work completes, its chores are counted and ClearTask frees her. Claiming
 * a chore leads to CheckBeeRank, which may raise her rank and replace her chores.
 */
#include "garden/bees/BeeManager.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/ItemManager.h"
#include "engine/base/Numbers.h"
#include "garden/bees/BeeTexts.h"
#include "garden/plants/Flower.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {
namespace {

std::string KeyOf(const BeeChoreData& chore) {
    return BeeManager::GenerateIDForChore(chore.ChoreID, chore.DetailArg);
}

bool IsFreeFor(const Bee& bee, std::string_view job) {
    return bee.Job() == job && !bee.HasTask();
}

// A view into the map's own storage, so no bee may be added or removed while it is in use. Loops
// that raise events run over a copy of the map instead.
auto Each(const BeeManager::Bees& bees) {
    return std::views::values(bees.values_container());
}

}  // namespace

BeeManager::BeeManager(ExpeditionManager& expeditionManager, GardenManager& gardenManager,
                       Inventory& inventory, ItemManager& itemManager, CutsceneManager& cutsceneManager,
                       ModalDialogManager& modalDialogManager, const DataStore& dataStore,
                       AnalyticsManager& analyticsManager, const Bee::Factory& beeFactory)
    : _expeditionManager(expeditionManager),
      _gardenManager(gardenManager),
      _inventory(inventory),
      _itemManager(itemManager),
      _cutsceneManager(cutsceneManager),
      _modalDialogManager(modalDialogManager),
      _dataStore(dataStore),
      _analyticsManager(analyticsManager),
      _beeFactory(beeFactory) {}

void BeeManager::Setup(const BeeManagerSaveData& saveData) {
    for (const BeeSaveData& record : saveData.BeeSaveData) {
        // Create registers the bee, and GetBee fetches the one that the manager holds. Of two
        // records with the same ID the first wins, since RegisterBee ignores an ID it knows.
        _beeFactory.Create(record);
        Bee& bee = GetBee(record.EntityID);
        if (bee.Rank() == 0) GiveFirstRank(bee);
        // Her rank may have gained chores since the save was written.
        AddMissingChores(bee);
    }

    // Listening starts once the saved bees are registered; otherwise an inventory change could
    // make a new bee under the ID of one still to be loaded.
    _run.Listen(_inventory.OnItemChanged, [this](const std::string& category, const std::string&, int, int) {
        if (category == InventoryCategoryType::Bee) CheckBeeInventory();
    });
    for (auto* onDestroyed : {&_gardenManager.OnFlowerDestroyed, &_gardenManager.OnTreeDestroyed,
                              &_gardenManager.OnMineDestroyed, &_expeditionManager.OnExpeditionDestroyed}) {
        _run.Listen(*onDestroyed, [this](const std::string& taskID) { FreeBeesWorkingOn(taskID); });
    }
    // Catches bees that were in the inventory before the listening began and had no saved record.
    CheckBeeInventory();
}

// The expeditions and the garden's entities must be in place by now, because GetTaskType throws
// for a saved task that it finds in none of them.
void BeeManager::SetupTasksOnLoad() {
    // Runs over a copy, as ClearTask raises events whose listeners may change the map.
    for (const auto& [beeID, bee] : Bees(_allBees)) {
        const std::optional<std::string> taskID = bee->CurrentTask();
        if (!taskID) continue;
        // Where no work is under way, nothing would ever free her.
        IsUnderWay(*taskID) ? ApplyTask(*bee, *taskID) : ClearTask(*bee);
    }
}

BeeManagerSaveData BeeManager::GetSaveData() const {
    BeeManagerSaveData saveData;
    for (const auto& bee : Each(_allBees)) saveData.BeeSaveData.push_back(bee->GetSaveData());
    return saveData;
}

void BeeManager::Restart() {
    // The listeners and subscriptions go before the bees, as some of their callbacks hold
    // references to a bee.
    _run.Renew();
    _taskEnds.clear();
    _allBees.clear();
    for (auto* event : {&OnBeeCreated, &OnBeeTaskUpdated, &OnBeeRankUp, &OnBeeChoreClaimed}) event->Clear();
    for (auto* event : {&OnNurtureStart, &OnNurtureComplete, &OnHarvestStart, &OnHarvestComplete})
        event->Clear();
}

void BeeManager::RegisterBee(const std::shared_ptr<Bee>& bee) {
    // A known ID leaves the first bee in place and raises nothing.
    if (_allBees.try_emplace(bee->EntityID(), bee).second) OnBeeCreated.Raise(bee->EntityID());
}

void BeeManager::CheckBeeInventory() {
    for (const auto& [beeID, amount] : InventoryItems(_inventory.GetItems(InventoryCategoryType::Bee))) {
        if (IsBeeUnlocked(beeID)) continue;
        _beeFactory.Create(beeID);
        // A new bee has rank 0 and no chores until this call gives her the first rank and, for all
        // but one bee, a welcome dialog.
        CheckBeeRank(beeID);
    }
}

Bee& BeeManager::GetBee(const std::string& beeID) const {
    if (!IsBeeUnlocked(beeID)) throw KeyNotFoundError(beeID);
    return *_allBees.at(beeID);
}

void BeeManager::AssignTask(Bee& bee, std::string taskID) {
    // Asked before she takes it on: a save that names an unknown task would not load.
    GetTaskType(taskID);
    // Throws if she is already busy, before any subscription is made, so her current work stays
    // tied to her.
    bee.SetTask(taskID);
    ApplyTask(bee, taskID);
    OnBeeTaskUpdated.Raise(bee.EntityID());
}

void BeeManager::ClearTask(Bee& bee) {
    // Erased before the events are raised: a listener may give her a new task at once, and erasing
    // afterwards would remove the subscription of that new task.
    _taskEnds.erase(bee.EntityID());
    bee.SetTask(std::nullopt);
    OnBeeTaskUpdated.Raise(bee.EntityID());
}

BeeManager::TaskType BeeManager::GetTaskType(const std::string& taskID) const {
    if (_expeditionManager.AllExpeditions().contains(taskID)) return TaskType::Expedition;
    if (_gardenManager.AllFlowers().contains(taskID)) return TaskType::Flower;
    if (_gardenManager.AllTrees().contains(taskID)) return TaskType::Tree;
    if (_gardenManager.AllMines().contains(taskID)) return TaskType::Mine;
    throw Error("Could not determine TaskType for taskID - {}.", taskID);
}

std::shared_ptr<Flower> BeeManager::GetTaskFlower(const std::string& taskID) const {
    if (_gardenManager.AllFlowers().contains(taskID)) return _gardenManager.AllFlowers().at(taskID);
    throw ArgumentError("GardenManager cannot find plant for provided taskID");
}

std::shared_ptr<Expedition> BeeManager::GetTaskExpedition(const std::string& taskID) const {
    const auto& expeditions = _expeditionManager.AllExpeditions();
    if (expeditions.contains(taskID)) return expeditions.at(taskID);
    throw ArgumentError("ExpeditionManager cannot find expedition for provided taskID");
}

bool BeeManager::IfAnyBeeIsAvailable() const {
    // With no bees at all, all_of holds and the answer is false.
    return !std::ranges::all_of(Each(_allBees), &Bee::HasTask);
}

bool BeeManager::IfAnyGardenerBeeIsAvailable() const {
    return std::ranges::any_of(Each(_allBees),
                               [](const auto& bee) { return IsFreeFor(*bee, BeeData::JOB_ID_GARDENER); });
}

int BeeManager::GetCurrentAvaibleExplorerBeePower() const {
    int power = 0;
    for (const auto& bee : Each(_allBees)) {
        if (IsFreeFor(*bee, BeeData::JOB_ID_EXPLORER)) power += bee->Power();
    }
    return power;
}

std::string BeeManager::GenerateIDForChore(std::string_view choreID, std::string_view detailArg) {
    // An empty detail leaves the underscore at the end, so chore "A" becomes "A_". Saved chores
    // are keyed by this ID, so changing the format would cut them off from their progress.
    return fmt::format("{}_{}", choreID, detailArg);
}

void BeeManager::IncrementBeeChore(const std::string& beeID, std::string_view choreID,
                                   std::string_view detailArg, int amount) {
    // Unknown bees and chores that she does not have are passed over in silence, so callers can
    // report every form of a piece of work without asking first.
    if (!IsBeeUnlocked(beeID)) return;
    Bee::Chores& chores = GetBee(beeID)._chores;
    const std::string key = GenerateIDForChore(choreID, detailArg);
    if (!chores.contains(key)) return;
    int& progress = chores.at(key).CurrentProgress;
    progress = Saturated(std::int64_t{progress} + amount);
}

void BeeManager::MarkBeeChoreAsClaimed(std::string beeID, const std::string& generatedChoreID,
                                       std::string viewContextID) {
    if (Bee::Chores& chores = GetBee(beeID)._chores; chores.contains(generatedChoreID)) {
        chores.at(generatedChoreID).RewardCollected = true;
        OnBeeChoreClaimed.Raise(beeID);
    }
    // If this was the last open chore of her rank, she ranks up here and her chores are replaced,
    // before the XP is added.
    CheckBeeRank(beeID);
    _itemManager.AddAmount(CurrencyType::XP, XP_FOR_CLAIMING_CHORE, std::move(viewContextID));
}

bool BeeManager::DoesBeeHaveChoresToClaim(const std::string& beeID) const {
    if (!IsBeeUnlocked(beeID)) return false;
    const Bee& bee = GetBee(beeID);
    return std::ranges::any_of(bee.RankData().BeeChoreDataList, [&bee](const BeeChoreData& chore) {
        const auto found = bee._chores.find(KeyOf(chore));
        // Progress may run past the target, so a chore with target 5 can be claimed at 5 or at 7,
        // but only until its reward is collected.
        return found != bee._chores.end() && !found->second.RewardCollected &&
               found->second.CurrentProgress >= chore.Target;
    });
}

bool BeeManager::DoAnyBeesHavesChoresToClaim() const {
    return std::ranges::any_of(Each(_allBees),
                               [this](const auto& bee) { return DoesBeeHaveChoresToClaim(bee->EntityID()); });
}

void BeeManager::CheckBeeRank(const std::string& beeID) {
    Bee& bee = GetBee(beeID);
    if (bee.Rank() == 0) GiveFirstRank(bee);
    // Must come before the check below, which looks chores up with at() and would throw on a
    // missing one.
    AddMissingChores(bee);

    const auto isClaimed = [&bee](const BeeChoreData& chore) {
        return bee._chores.at(KeyOf(chore)).RewardCollected;
    };
    // One call raises her by one rank at most, and the highest rank is never left. A rank without
    // chores counts as fully claimed.
    if (bee.Rank() < bee.Data().HighestRank() &&
        std::ranges::all_of(bee.RankData().BeeChoreDataList, isClaimed))
        RankUp(bee);
}

void BeeManager::RebuildBeeChoreList(const std::string& beeID) {
    Bee& bee = GetBee(beeID);
    // Progress is dropped too, so a chore that the new rank shares with the old one starts again
    // from zero.
    bee._chores.clear();
    AddMissingChores(bee);
}

int BeeManager::GetBeePowerForRank(int rank) {
    // Rank 1 has the starting power alone, and rank 3 adds the extra twice.
    return STARTING_EXPLORER_BEE_POWER + (rank - 1) * EXTRA_EXPLORER_BEE_POWER_PER_RANK;
}

float BeeManager::GetBonusNectarMultiplierForRank(int rank) {
    // Rank 1 earns no bonus, as it multiplies by 0.
    return static_cast<float>(rank - 1) * GARDENER_BEE_BONUS_NECTAR_PER_RANK;
}

std::string BeeManager::GenerateStringForBeeChore(const std::string& choreID,
                                                  const std::string& detailArg) const {
    return BeeTexts::ChoreLabel(_dataStore, choreID, detailArg);
}

std::string BeeManager::GetBeeBonusDescriptionForRank(const std::string& beeID, int rank,
                                                      bool asImprovement) const {
    const std::string& job = _dataStore.BeeData().Get(beeID).Job;
    return asImprovement ? BeeTexts::Improvement(job, rank) : BeeTexts::Bonus(job, rank);
}

bool BeeManager::IsUnderWay(const std::string& taskID) const {
    if (GetTaskType(taskID) == TaskType::Expedition) return GetTaskExpedition(taskID)->IsInProgress();
    // A garden entity counts as under way for as long as it has a timer.
    return _gardenManager.FindEntity(taskID)->Timer() != nullptr;
}

void BeeManager::ApplyTask(Bee& bee, const std::string& taskID) {
    const TaskType type = GetTaskType(taskID);
    if (type == TaskType::Expedition) return ApplyExpeditionTask(bee, *GetTaskExpedition(taskID));
    if (type == TaskType::Flower) return ApplyFlowerTask(bee, *GetTaskFlower(taskID));

    // Trees and mines count towards no chore.
    _taskEnds[bee.EntityID()] =
        _gardenManager.FindEntity(taskID)->OnInteractionCompleted.Subscribe([this, &bee] { ClearTask(bee); });
}

void BeeManager::ApplyExpeditionTask(Bee& bee, Expedition& expedition) {
    // The callback refers to the bee and the expedition directly. FreeBeesWorkingOn erases it when
    // the expedition is reported destroyed.
    _taskEnds[bee.EntityID()] = expedition.OnExpeditionComplete.Subscribe([this, &bee, &expedition] {
        const std::string typeName = Expedition::GetExpeditionTypeName(expedition.ExpeditionType());
        // The chores are counted before she is freed, so listeners to the task update see them up
        // to date. A finished expedition counts once for any type and once for its own, and its
        // duration is added to the travel time: 600 adds 600.
        IncrementBeeChore(bee.EntityID(), BEE_CHOREID_COMPLETE_EXPEDITION, "", 1);
        IncrementBeeChore(bee.EntityID(), BEE_CHOREID_TRAVEL_TIME, "", expedition.Duration());
        IncrementBeeChore(bee.EntityID(), BEE_CHOREID_COMPLETE_EXPEDITION, typeName, 1);
        ClearTask(bee);
    });
}

void BeeManager::ApplyFlowerTask(Bee& bee, Flower& flower) {
    switch (flower.GetFlowerStage()) {
        case Flower::FlowerStage::Nurturing:
            // The subscription is made before the start is announced, so a listener that completes
            // the work at once still frees her.
            WorkFlower(bee, flower, BEE_CHOREID_NURTURE_FLOWER, &OnNurtureComplete);
            return OnNurtureStart.Raise(bee.EntityID(), flower.EntityID());
        case Flower::FlowerStage::Harvesting:
            WorkFlower(bee, flower, BEE_CHOREID_HARVEST_FLOWER, &OnHarvestComplete);
            return OnHarvestStart.Raise(bee.EntityID(), flower.EntityID());
        case Flower::FlowerStage::Clearing: return WorkFlower(bee, flower, BEE_CHOREID_CLEAR_FLOWER, nullptr);
    }
}

void BeeManager::WorkFlower(Bee& bee, Flower& flower, const char* choreID, const TaskEvent* onComplete) {
    _taskEnds[bee.EntityID()] = flower.OnInteractionCompleted.Subscribe([=, this, &bee, &flower] {
        // One finished flower can advance three chores by 1 each: the one for any flower, the one
        // for its rarity and the one for this very flower.
        for (const std::string& detailArg : {std::string(), flower.Rarity(), flower.ItemID()})
            IncrementBeeChore(bee.EntityID(), choreID, detailArg, 1);
        ClearTask(bee);
        // Raised last, when she is free again and her chores are counted. Clearing a flower passes
        // null and announces nothing here.
        if (onComplete) onComplete->Raise(bee.EntityID(), flower.EntityID());
    });
}

void BeeManager::FreeBeesWorkingOn(const std::string& taskID) {
    // A copy of the map, because ClearTask raises events. Every bee is checked, as several may
    // share one task.
    for (const auto& [beeID, bee] : Bees(_allBees)) {
        if (bee->CurrentTask() == taskID) ClearTask(*bee);
    }
}

void BeeManager::AddMissingChores(Bee& bee) {
    // try_emplace leaves a chore that she already has untouched, so its progress and its claimed
    // mark survive repeated calls.
    for (const BeeChoreData& chore : bee.RankData().BeeChoreDataList)
        bee._chores.try_emplace(KeyOf(chore), BeeChoreSaveData{KeyOf(chore)});
}

void BeeManager::GiveFirstRank(Bee& bee) {
    // Set first, because the rebuild reads the chores of her current rank.
    bee._rank = 1;
    RebuildBeeChoreList(bee.EntityID());
    // This one bee gets her rank and chores but neither the dialog nor the cutscene that follows
    // it.
    if (bee.EntityID() == BEE_GARDENER_01) return;

    // The callback refers to the bee, who is let go on Restart, so it is bound to _run, which
    // Restart renews. RankUp's callback holds a copy of the cutscene data instead and needs no
    // bee.
    _modalDialogManager.EnqueueDialog({
        .TitleKey = fmt::format("New {}!", ToTitleCase(bee.Job())),
        .BodyKey = bee.Data().FullName,
        .Buttons = {{""}},
        .Callback = _run.Bind(
            [this, &bee](bool) { _cutsceneManager.PlayCutscene(bee.RankData().IntroCutsceneData); }),
        .ImagePath = bee.EntityID(),
        .DialogType = ModalDialogType::NewBee,
    });
}

void BeeManager::RankUp(Bee& bee) {
    // The rank and its data are taken before the event is raised, so the dialog and the logged
    // event tell of this rank even if a listener raises her further.
    const int rank = ++bee._rank;
    const BeeRankLevelData& rankData = bee.RankData();
    // Before anyone hears of it, so that the new rank is never seen with the old chores.
    RebuildBeeChoreList(bee.EntityID());
    OnBeeRankUp.Raise(bee.EntityID());

    _modalDialogManager.EnqueueDialog({
        .TitleKey = fmt::format("{} Ranked Up", bee.Name()),
        .BodyKey =
            fmt::format("New Rank: {} \n\n{}", rankData.RankName, BeeTexts::Improvement(bee.Job(), rank)),
        .Buttons = {{"Continue"}},
        .Callback = [this,
                     intro = rankData.IntroCutsceneData](bool) { _cutsceneManager.PlayCutscene(intro); },
    });
    _analyticsManager.LogEvent("BeeRankUp", {{"BeeID", bee.EntityID()}, {"Rank", std::to_string(rank)}});
}

}  // namespace Quillmere
