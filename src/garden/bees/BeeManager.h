#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/lifecycle/IRestartable.h"
#include "core/wiring/Forward.h"
#include "engine/base/Owner.h"
#include "garden/bees/Bee.h"

namespace Quillmere {

class CutsceneManager;
class Expedition;
class ExpeditionManager;
class Flower;
class GardenManager;
class Inventory;
class ItemManager;
class ModalDialogManager;

// Owns the colony: makes a bee for each bee item that the player gets, gives bees their task and frees them
// when it ends, counts their chores and raises their ranks.
class BeeManager final : public IRestartable {
public:
    enum class TaskType { Expedition, Flower, Tree, Mine };
    // By bee ID, oldest first.
    using Bees = tsl::ordered_map<std::string, std::shared_ptr<Bee>>;

    static constexpr const char* BEE_CHOREID_NURTURE_FLOWER = "NURTURE_FLOWER";
    static constexpr const char* BEE_CHOREID_HARVEST_FLOWER = "HARVEST_FLOWER";
    static constexpr const char* BEE_CHOREID_CLEAR_FLOWER = "CLEAR_FLOWER";
    static constexpr const char* BEE_CHOREID_COMPLETE_EXPEDITION = "COMPLETE_EXPEDITION";
    static constexpr const char* BEE_CHOREID_TRAVEL_TIME = "TRAVEL_TIME";
    static constexpr const char* BEE_CHOREID_COMPLETE_RESEARCH = "COMPLETE_RESEARCH";
    static constexpr const char* BEE_CHOREID_CRAFT_ITEM = "CRAFT_ITEM";
    static constexpr const char* BEE_CHOREID_MERGE_ITEM = "MERGE_ITEM";

    static constexpr const char* BEE_GARDENER_01 = "BEE_GARDENER_01";  // the starting bee
    static constexpr const char* BEE_CRAFTER_01 = "BEE_CRAFTER_01";
    static constexpr const char* BEE_CRAFTER_02 = "BEE_CRAFTER_02";
    static constexpr const char* BEE_CRAFTER_03 = "BEE_CRAFTER_03";

    static constexpr int XP_FOR_CLAIMING_CHORE = 5;
    static constexpr int STARTING_EXPLORER_BEE_POWER = 50;
    static constexpr int EXTRA_EXPLORER_BEE_POWER_PER_RANK = 25;
    static constexpr float GARDENER_BEE_BONUS_NECTAR_PER_RANK = 0.1f;

    // The bee's ID.
    Event<std::string> OnBeeCreated;
    Event<std::string> OnBeeTaskUpdated;  // after the task's start event, and before its completion event
    Event<std::string> OnBeeRankUp;
    Event<std::string> OnBeeChoreClaimed;
    // The bee's ID and the flower's. A load raises the start of work under way again.
    Event<std::string, std::string> OnNurtureStart;
    Event<std::string, std::string> OnNurtureComplete;
    Event<std::string, std::string> OnHarvestStart;
    Event<std::string, std::string> OnHarvestComplete;

    BeeManager(ExpeditionManager& expeditionManager, GardenManager& gardenManager, Inventory& inventory,
               ItemManager& itemManager, CutsceneManager& cutsceneManager,
               ModalDialogManager& modalDialogManager, const DataStore& dataStore,
               AnalyticsManager& analyticsManager, const Bee::Factory& beeFactory);

    void Setup(const BeeManagerSaveData& saveData);
    // Call it once everything that can be a task is restored.
    void SetupTasksOnLoad();
    BeeManagerSaveData GetSaveData() const;
    void Restart() override;

    // For the factory. Of two bees with one ID the first stays.
    void RegisterBee(const std::shared_ptr<Bee>& bee);
    void CheckBeeInventory();
    const Bees& BeesCollection() const { return _allBees; }
    bool IsBeeUnlocked(const std::string& beeID) const { return _allBees.contains(beeID); }
    // Throws KeyNotFoundError for a bee that is not owned, as does whatever below changes a bee by her ID.
    Bee& GetBee(const std::string& beeID) const;

    // A busy bee or an unknown task throws, and nothing changes.
    void AssignTask(Bee& bee, std::string taskID);
    void AssignTask(const std::string& beeID, std::string taskID) {
        AssignTask(GetBee(beeID), std::move(taskID));
    }
    // Throws for a free bee. A task that is ended this way counts no chore.
    void ClearTask(Bee& bee);
    TaskType GetTaskType(const std::string& taskID) const;
    std::shared_ptr<Flower> GetTaskFlower(const std::string& taskID) const;
    std::shared_ptr<Expedition> GetTaskExpedition(const std::string& taskID) const;

    bool IfAnyBeeIsAvailable() const;
    bool IfAnyGardenerBeeIsAvailable() const;
    int GetCurrentAvaibleExplorerBeePower() const;

    static std::string GenerateIDForChore(std::string_view choreID, std::string_view detailArg);
    // Counts nothing unless the bee is owned and her rank has that chore.
    void IncrementBeeChore(const std::string& beeID, std::string_view choreID, std::string_view detailArg,
                           int amount);
    // Pays the experience whatever the chore's state, so offer it only for one that is done and unclaimed.
    void MarkBeeChoreAsClaimed(std::string beeID, const std::string& generatedChoreID,
                               std::string viewContextID);
    bool DoesBeeHaveChoresToClaim(const std::string& beeID) const;
    bool DoAnyBeesHavesChoresToClaim() const;
    // Gives a new bee her first rank, and a bee whose chores are all claimed her next.
    void CheckBeeRank(const std::string& beeID);
    void RebuildBeeChoreList(const std::string& beeID);

    static int GetBeePowerForRank(int rank);
    static float GetBonusNectarMultiplierForRank(int rank);
    std::string GenerateStringForBeeChore(const std::string& choreID, const std::string& detailArg) const;
    std::string GetBeeBonusDescriptionForRank(const std::string& beeID, int rank, bool asImprovement) const;

private:
    using TaskEvent = Event<std::string, std::string>;

    bool IsUnderWay(const std::string& taskID) const;
    void ApplyTask(Bee& bee, const std::string& taskID);
    void ApplyExpeditionTask(Bee& bee, Expedition& expedition);
    void ApplyFlowerTask(Bee& bee, Flower& flower);
    void WorkFlower(Bee& bee, Flower& flower, const char* choreID, const TaskEvent* onComplete);
    void FreeBeesWorkingOn(const std::string& taskID);

    static void AddMissingChores(Bee& bee);
    void GiveFirstRank(Bee& bee);
    void RankUp(Bee& bee);

    ExpeditionManager& _expeditionManager;
    GardenManager& _gardenManager;
    Inventory& _inventory;
    ItemManager& _itemManager;
    CutsceneManager& _cutsceneManager;
    ModalDialogManager& _modalDialogManager;
    const DataStore& _dataStore;
    AnalyticsManager& _analyticsManager;
    const Bee::Factory& _beeFactory;

    Bees _allBees;
    // By bee ID: what waits for the end of her task. ClearTask drops it.
    std::unordered_map<std::string, Subscription> _taskEnds;
    Lifetime _run;
};

}  // namespace Quillmere
