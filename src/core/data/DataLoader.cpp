/*
 * Fills the data store from JSON files. LoadAllDataFiles requests each file through LoadDataFile,
 * whose callback parses, checks, converts and stores the records, and then lowers a counter shared
 * by the whole run. Once the counter is back at zero, the category lookup is rebuilt from the
 * stored records.
 */
#include "core/data/DataLoader.h"

#include "core/data/DataStore.h"
#include "core/data/JsonHelper.h"
#include "engine/scene/AssetStore.h"
#include "garden/bees/BeeActionsDurations.h"

namespace Quillmere {
namespace {

// Takes the place of Refine where the file form is already the game's form, so that Record and Raw
// are deduced as the same type.
template <class Record>
Record AsRead(const Record& record) {
    return record;
}

}  // namespace

template <class Record, class Raw, class... Tuning>
void DataLoader::LoadDataFile(std::string_view fileName, Record (*refine)(const Raw&, const Tuning&...),
                              const LoadingCount& count, const Tuning&... tuning) {
    const std::string address = fmt::format("Assets/Data/AddressableData/{}", fileName);
    _log.Info("Loading data file: {}", address);
    // Counted before the request, so that the callback cannot lower the counter first.
    ++*count;
    // The address, the counter and the tuning are captured by value because the callback may
    // outlive this call. The loader itself is captured by pointer and must still exist then.
    _assets.ReadFileAsync(address, [this, address, refine, count,
                                    tuning...](const std::optional<std::string>& text) {
        if (!text) throw Error("Error loading data blob: {}", address);

        const std::vector<Raw> raw = JsonHelper::FromJson<Raw>(*text, address);
        // Checked before anything is stored: one record without an ID rejects the whole file and
        // leaves the provider as it was.
        if (std::ranges::any_of(raw, &std::string::empty, &BaseData::ID)) {
            throw InvalidOperationError(
                "An item in {} has an invalid ID. Please check the file and resolve any issues.", address);
        }
        std::vector<Record> records;
        for (const Raw& record : raw) records.push_back(refine(record, tuning...));
        _dataStore.Provider<Record>().SetItems(std::move(records));
        --*count;
    });
}

Routine DataLoader::LoadAllDataFiles() {
    const auto count = std::make_shared<int>(0);
    LoadDataFile("FlowerData.json", &FlowerData::Refine, count, _beeActionsDurations);
    LoadDataFile("MineData.json", &MineData::Refine, count);
    LoadDataFile("ItemData.json", &ItemData::Refine, count);
    LoadDataFile("ItemTypeTagData.json", &AsRead<ItemTypeTagData>, count);
    LoadDataFile("LevelUpRewardData.json", &LevelUpRewardData::Refine, count);
    LoadDataFile("UpgradeTokenData.json", &AsRead<UpgradeTokenData>, count);
    LoadDataFile("DiscoveryTokenData.json", &AsRead<DiscoveryTokenData>, count);
    LoadDataFile("ItemBundleData.json", &ItemBundleData::Refine, count);
    LoadDataFile("RecipeData.json", &RecipeData::Refine, count);
    LoadDataFile("RecipeGroupData.json", &AsRead<RecipeGroupData>, count);
    LoadDataFile("TreeData.json", &TreeData::Refine, count);
    LoadDataFile("OverworldSectionData.json", &AsRead<OverworldSectionData>, count);
    LoadDataFile("ForestFriendData.json", &ForestFriendData::Refine, count);
    LoadDataFile("OverworldBuildingData.json", &OverworldBuildingData::Refine, count);
    LoadDataFile("ExpeditionData.json", &ExpeditionStoryData::Refine, count);
    LoadDataFile("CampaignData.json", &AsRead<ExpeditionCampaignData>, count);
    LoadDataFile("ExpeditionSiteData.json", &ExpeditionSiteData::Refine, count);
    LoadDataFile("BeeData.json", &BeeData::Refine, count);

    // Waiting starts after the last request. Between requests the counter may already touch zero,
    // if a file arrives early.
    co_await Until([count] { return *count == 0; });
    // Reads several providers, so before the wait ended it would miss the IDs of files still
    // loading.
    _dataStore.RebuildInventoryCategoryLookup();
}

}  // namespace Quillmere
