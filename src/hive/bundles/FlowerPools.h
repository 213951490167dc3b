#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Quillmere {

class DataStore;
class Random;
struct HiveManagerSaveData;

// This week's few flowers of each rarity, which are what merged seeds turn into.
class FlowerPools {
public:
    FlowerPools(const DataStore& dataStore, Random& random, Log& log)
        : _dataStore(dataStore), _random(random), _log(log) {}

    void Setup(const HiveManagerSaveData& saveData);
    void SaveInto(HiveManagerSaveData& saveData) const;

    DateTime LastReset() const { return _lastReset; }
    void Reset(DateTime now);

    // A flower of the rarity that the mergeable seed's ID names; empty if it names none. An empty pool has
    // them all reset first, and a rarity without any flower throws.
    std::string Draw(const std::string& seedItemID, DateTime now);

private:
    std::vector<std::string> GenerateFlowerList(const std::string& rarity, int count) const;

    const DataStore& _dataStore;
    Random& _random;
    Log& _log;

    DateTime _lastReset{};
    std::map<std::string, std::vector<std::string>> _flowersByRarity;
};

}  // namespace Quillmere
