/*
 * Keeps a short list of flowers for each rarity and draws from it at random. Setup restores the
 * lists from the save, Reset rolls them all anew and stamps the time, and SaveInto writes them
 * back. The caller compares LastReset with its own cooldown and decides when a reset is due; Draw
 * resets by itself only when the list it needs is empty.
 */
#include "hive/bundles/FlowerPools.h"

#include "core/data/DataStore.h"
#include "core/time/DateTimeExtensions.h"
#include "engine/platform/Random.h"
#include "hive/bundles/HiveManagerSaveData.h"

namespace Quillmere {
namespace {

struct Pool {
    const char* rarity;
    int size;
    // A pointer to the save's member, so that one loop can both load and store the five lists.
    std::vector<std::string> HiveManagerSaveData::* saved;
};

constexpr Pool POOLS[] = {
    {FlowerData::FLOWER_RARITY_COMMON, 3, &HiveManagerSaveData::CurrentFlowerListCommon},
    {FlowerData::FLOWER_RARITY_UNCOMMON, 2, &HiveManagerSaveData::CurrentFlowerListUncommon},
    {FlowerData::FLOWER_RARITY_RARE, 2, &HiveManagerSaveData::CurrentFlowerListRare},
    {FlowerData::FLOWER_RARITY_EPIC, 1, &HiveManagerSaveData::CurrentFlowerListEpic},
    {FlowerData::FLOWER_RARITY_LEGENDARY, 1, &HiveManagerSaveData::CurrentFlowerListLegendary},
};

}  // namespace

void FlowerPools::Setup(const HiveManagerSaveData& saveData) {
    // A save whose seeds bundle has no ID counts as a new game; the pools then carry the earliest
    // timestamp as their last reset.
    const bool isNewGame = saveData.SeedsProcessedItemBundleData.BundleID.empty();
    _lastReset = isNewGame ? DateTimeExtensions::ToDateTime(DateTimeExtensions::MIN_TIMESTAMP)
                           : saveData.LastTimeFlowerPoolDataReset.DateTime;
    for (const Pool& pool : POOLS) {
        std::vector<std::string>& flowers = _flowersByRarity[pool.rarity] = saveData.*pool.saved;
        // A seed that the data does not know could never be taken off the table.
        std::erase_if(flowers,
                      [this](const std::string& id) { return !_dataStore.FlowerData().Contains(id); });
    }
}

void FlowerPools::SaveInto(HiveManagerSaveData& saveData) const {
    saveData.LastTimeFlowerPoolDataReset = {_lastReset};
    for (const Pool& pool : POOLS) {
        if (_flowersByRarity.contains(pool.rarity)) saveData.*pool.saved = _flowersByRarity.at(pool.rarity);
    }
}

void FlowerPools::Reset(DateTime now) {
    _lastReset = now;
    for (const Pool& pool : POOLS) _flowersByRarity[pool.rarity] = GenerateFlowerList(pool.rarity, pool.size);
}

std::string FlowerPools::Draw(const std::string& seedItemID, DateTime now) {
    const Pool* pool = std::ranges::find_if(POOLS, [&seedItemID](const Pool& candidate) {
        // The underscore matters where one rarity's word ends in another's: "_uncommon" does not
        // contain "_common", though "uncommon" contains "common".
        return seedItemID.find(fmt::format("_{}", candidate.rarity)) != std::string::npos;
    });
    if (pool == std::end(POOLS)) return {};

    // A reference to the map's own entry, so the second check sees the list that Reset has just
    // assigned.
    const std::vector<std::string>& flowers = _flowersByRarity[pool->rarity];
    if (flowers.empty()) Reset(now);
    if (flowers.empty()) throw Error("There is no flower of the rarity {}.", pool->rarity);
    return flowers[_random.Range(0, static_cast<int>(flowers.size()))];
}

std::vector<std::string> FlowerPools::GenerateFlowerList(const std::string& rarity, int count) const {
    std::vector<std::string> candidates;
    for (const FlowerData& flower : _dataStore.FlowerData().Items()) {
        if (flower.Rarity == rarity && flower.Group == FlowerData::FLOWER_GROUP_ID)
            candidates.push_back(flower.ID);
    }

    std::vector<std::string> flowers;
    // Picks without repeats, since each pick leaves the candidates. Asked for 3 with 2 candidates,
    // it returns both and logs the shortage.
    while (std::ssize(flowers) < count && !candidates.empty()) {
        const auto picked = candidates.begin() + _random.Range(0, static_cast<int>(candidates.size()));
        flowers.push_back(*picked);
        candidates.erase(picked);
    }
    if (std::ssize(flowers) < count)
        _log.Error("generateFlowerList Error: Tried to get more flowers of a rarity than actually exist.");
    return flowers;
}

}  // namespace Quillmere
