#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "garden/bees/BeeData.h"
#include "garden/bees/BeeManagerSaveData.h"

namespace Quillmere {

class BeeManager;
class DataStore;

// One member of the colony. Her task, her chores and her rank change only through the BeeManager.
class Bee {
public:
    // Makes bees and hands them to the manager. An unknown ID or rank throws.
    class Factory {
    public:
        Factory(BeeManager& beeManager, const DataStore& dataStore)
            : _beeManager(beeManager), _dataStore(dataStore) {}

        // She has rank 0 until the manager's CheckBeeRank.
        std::shared_ptr<Bee> Create(const std::string& entityID) const;
        std::shared_ptr<Bee> Create(const BeeSaveData& saveData) const;

    private:
        BeeManager& _beeManager;
        const DataStore& _dataStore;
    };

    using Chores = tsl::ordered_map<std::string, BeeChoreSaveData>;

    Event<> OnTaskSet;  // also when it is cleared

    BeeSaveData GetSaveData() const;

    // Also the ID of her data and of her inventory item.
    const std::string& EntityID() const { return _data.ID; }
    const std::string& Name() const { return _data.Name; }
    const std::string& Job() const { return _data.Job; }
    const BeeData& Data() const { return _data; }

    int Rank() const { return _rank; }
    const BeeRankLevelData& RankData() const { return _data.BeeRankLevelDataList[_rank]; }
    // By generated chore ID.
    const Chores& CurrentBeeChores() const { return _chores; }
    int XP() const { return _xp; }
    void AddXP(int amount);

    // The ID of an expedition or of a garden entity.
    const std::optional<std::string>& CurrentTask() const { return _currentTask; }
    bool HasTask() const { return _currentTask.has_value(); }

    int Power() const;
    float BonusNectarMultiplier() const;
    int GetBonusNectarForNectarAmount(int nectarAmount) const;

private:
    friend class BeeManager;

    Bee(const BeeSaveData& saveData, const BeeData& data);

    void SetTask(std::optional<std::string> taskID);

    const BeeData& _data;
    int _xp;
    int _rank;
    std::optional<std::string> _currentTask;
    glm::vec2 _idleTarget;
    glm::vec2 _currentPosition;
    Chores _chores;
};

}  // namespace Quillmere
