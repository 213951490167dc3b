/*
 * Builds bees from an ID or a saved record, joins each to her fixed data and turns her back into a
 * record. Both Create overloads end in the private constructor and then in the manager's
 * RegisterBee, so a bee whose record is refused is never registered.
 */
#include "garden/bees/Bee.h"

#include "core/data/DataStore.h"
#include "engine/base/Numbers.h"
#include "garden/bees/BeeManager.h"

namespace Quillmere {

std::shared_ptr<Bee> Bee::Factory::Create(const std::string& entityID) const {
    return Create(BeeSaveData{.EntityID = entityID});
}

std::shared_ptr<Bee> Bee::Factory::Create(const BeeSaveData& saveData) const {
    // The constructor is private and std::make_shared could not reach it; the nested Factory can.
    const std::shared_ptr<Bee> bee(new Bee(saveData, _dataStore.BeeData().Get(saveData.EntityID)));
    _beeManager.RegisterBee(bee);
    return bee;
}

Bee::Bee(const BeeSaveData& saveData, const BeeData& data)
    : _data(data),
      _xp(saveData.XP),
      _rank(saveData.Rank),
      _idleTarget(saveData.IdleTarget),
      _currentPosition(saveData.CurrentPosition) {
    // RankData indexes the rank list unchecked, so the range is enforced here. Rank 0 passes, as
    // it has an entry of its own.
    if (_rank < 0 || _rank > data.HighestRank()) throw ArgumentError("{} has no rank {}.", data.ID, _rank);
    // An empty string stands for no task, which is how GetSaveData writes it.
    if (!saveData.CurrentTask.empty()) _currentTask = saveData.CurrentTask;
    for (const BeeChoreSaveData& chore : saveData.BeeChoreSaveDataList)
        _chores[chore.GeneratedChoreID] = chore;
}

BeeSaveData Bee::GetSaveData() const {
    BeeSaveData saveData{_xp, _rank, EntityID(), _currentTask.value_or(""), _idleTarget, _currentPosition};
    for (const auto& [choreID, chore] : _chores) saveData.BeeChoreSaveDataList.push_back(chore);
    return saveData;
}

void Bee::AddXP(int amount) {
    // The sum is made in 64 bits, so it cannot overflow before Saturated brings it back to an int.
    _xp = Saturated(std::int64_t{_xp} + amount);
}

int Bee::Power() const {
    return BeeManager::GetBeePowerForRank(_rank);
}

float Bee::BonusNectarMultiplier() const {
    return BeeManager::GetBonusNectarMultiplierForRank(_rank);
}

int Bee::GetBonusNectarForNectarAmount(int nectarAmount) const {
    // Single precision is part of the balance: at rank 4, 100 nectar earns 31.
    return static_cast<int>(std::ceil(BonusNectarMultiplier() * static_cast<float>(nectarAmount)));
}

void Bee::SetTask(std::optional<std::string> taskID) {
    if (taskID && HasTask()) throw InvalidOperationError("Bee already has an assigned task");
    if (!taskID && !HasTask())
        throw InvalidOperationError("Bee already has no task - cannot assign null task");
    _currentTask = std::move(taskID);
    OnTaskSet.Raise();
}

}  // namespace Quillmere
