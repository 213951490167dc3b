/*
 * Loads, checks and writes the game's save file. Load returns the parsed file, or new data if
 * there is none or it is broken or outdated; in the last two cases CopyAside first keeps the old
 * text. Load does not write the new data over the save: that waits for Save. All writing goes
 * through WriteWhole, which swaps in a finished file.
 */
#include "core/save/SaveManager.h"

#include <optional>

#include "core/items/CurrencyType.h"
#include "core/items/InventoryCategoryType.h"
#include "engine/base/Json.h"

namespace Quillmere {
namespace {

constexpr std::string_view SPECIAL_SAVE_FILE_NAME = "SpecialSaveData.json";

// All that saves of every version have in common.
struct SaveHeader {
    Quillmere::SaveInformation SaveInformation;
};
BOOST_DESCRIBE_STRUCT(SaveHeader, (), (SaveInformation))

// None for a save of another version, whatever else it holds. Throws FileError for a broken one.
std::optional<PlayerSaveData> Parse(std::string_view text) {
    const JsonValue root = JsonValue::Parse(text, SaveManager::SAVE_FILE_NAME);
    SaveHeader header;
    // The version is read on its own first, so that a save of another version is turned away
    // before its records, which may have another shape, are read.
    Json::Read(root, header);
    if (header.SaveInformation.SaveVersion != SaveInformation::SAVE_VERSION_SPEC) return std::nullopt;

    const JsonValue* inventory = root.Find("InventoryCategories");
    if (!inventory || inventory->IsNull()) root.Fail("there is no inventory");
    PlayerSaveData saveData;
    Json::Read(root, saveData);
    return saveData;
}

InventoryCategories StartingItems() {
    InventoryItems currencies;
    currencies.Set(CurrencyType::Energy, 100);
    currencies.Set(CurrencyType::HC, 20);
    InventoryItems bees;
    bees.Set("BEE_GARDENER_01", 1);

    InventoryCategories categories;
    categories.Add(InventoryCategoryType::Currency, currencies);
    categories.Add(InventoryCategoryType::Bee, bees);
    return categories;
}

}  // namespace

void SaveManager::Save(const PlayerSaveData& saveData) {
    _log.Info("Saving to location: {}", SavePath());
    WriteWhole(SAVE_FILE_NAME, Json::ToText(saveData));
}

PlayerSaveData SaveManager::Load() {
    if (!_storage.Exists(SAVE_FILE_NAME)) {
        _log.Info("No save file at location {}, starting new game", SavePath());
        return CreateNewSaveData();
    }
    _log.Info("Loading from location: {}", SavePath());
    const std::string text = _storage.Read(SAVE_FILE_NAME).value_or("");

    std::optional<PlayerSaveData> saveData;
    try {
        saveData = Parse(text);
    } catch (const FileError& error) {
        // The copy is made before new data is built. If it cannot be written, the error leaves
        // Load and no new game replaces the old save.
        return ReplaceBroken(text, error.what());
    }
    if (!saveData) return ReplaceOutdated(text);

    DropNegativeCounts(saveData->InventoryCategories);
    return *std::move(saveData);
}

// Removes just the current save; copies kept by CopyAside stay.
void SaveManager::ResetGame() {
    _log.Info("Deleting save file from {}", SavePath());
    _storage.Remove(SAVE_FILE_NAME);
}

void SaveManager::UseSpecialSaveFile() {
    std::optional<std::string> text;
    try {
        text = _assets.Read(SPECIAL_SAVE_FILE_NAME);
    } catch (const Error& error) {
        _log.Info("{}", error.what());
    }
    // Reached both when reading throws and when it yields nothing, and the current save stays as
    // it was. The text is not parsed here but at the next Load.
    if (!text) return _log.Error("Failed to retrieve special save data!");
    WriteWhole(SAVE_FILE_NAME, *text);
}

PlayerSaveData SaveManager::CreateNewSaveData() {
    PlayerSaveData saveData;
    saveData.InventoryCategories = StartingItems();
    saveData.HapticsFeedSaveData.HapticsEnabled = _vibrator.IsSupported();
    // Drawn once for a new game and from then on part of its save data.
    saveData.CutsceneManagerSaveData.CutscenesEnabled = _random.Value() <= 0.5f;
    return saveData;
}

PlayerSaveData SaveManager::ReplaceBroken(std::string_view text, std::string_view problem) {
    _log.Warning("Save data is broken, building new save data!");
    _log.Info("{}", problem);
    CopyAside("broken", text);
    return CreateNewSaveData();
}

PlayerSaveData SaveManager::ReplaceOutdated(std::string_view text) {
    _log.Warning("Save data is out of date, replacing with new save data!");
    CopyAside("outdated", text);
    PlayerSaveData saveData = CreateNewSaveData();
    saveData.ShouldGiveResetCompensation = true;
    return saveData;
}

void SaveManager::DropNegativeCounts(InventoryCategories& categories) {
    // Walks a copy, because Remove changes the original during the loop. Of the amounts 5, 0 and
    // -3, just -3 is dropped.
    for (const auto& [category, items] : InventoryCategories(categories)) {
        for (const auto& [itemID, amount] : items) {
            if (amount >= 0) continue;
            _log.Warning("Dropped the saved amount {} of {}.", amount, itemID);
            categories.Get(category).Remove(itemID);
        }
    }
}

void SaveManager::CopyAside(std::string_view reason, std::string_view text) {
    // Tries numbers from 1 up to the first free name: if SaveData.broken-1.json holds a different
    // text, this one becomes SaveData.broken-2.json. Comparing sizes first avoids reading files
    // that cannot match.
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("SaveData.{}-{}.json", reason, number);
        const auto size = _storage.SizeOf(name);
        if (!size) {
            WriteWhole(name, text);
            return _log.Info("The old save file is kept as {}", _storage.PathOf(name));
        }
        // The same file is met at every start until the first save replaces it.
        if (*size == text.size() && _storage.Read(name) == text) return;
    }
}

// Writes a sibling file, reads it back, syncs it and then renames it over the target. The order
// matters: until the rename the old file is untouched, so a failed write cannot leave half a save
// under the real name, and syncing first puts the contents on disk before the name points to them.
void SaveManager::WriteWhole(std::string_view name, std::string_view text) {
    const std::string sibling = fmt::format("{}.tmp", name);
    _storage.Write(sibling, text);
    if (_storage.Read(sibling) != text) throw Error("Could not write all of {}", _storage.PathOf(sibling));
    _storage.Sync(sibling);
    _storage.Rename(sibling, name);
}

}  // namespace Quillmere
