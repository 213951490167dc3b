#pragma once

#include <string>
#include <string_view>

#include "core/save/PlayerSaveData.h"
#include "engine/base/Log.h"
#include "engine/platform/Devices.h"
#include "engine/platform/Folder.h"
#include "engine/platform/Random.h"

namespace Quillmere {

// Reads and writes the one save file. Whatever fails, the file is the old save or the new one, whole.
// A file operation that fails throws.
class SaveManager {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "SaveData.json";

    SaveManager(Folder& storage, const Folder& assets, Random& random, const Vibrator& vibrator, Log& log)
        : _storage(storage), _assets(assets), _random(random), _vibrator(vibrator), _log(log) {}

    void Save(const PlayerSaveData& saveData);
    // The record to play with. It is a new game when there is no file, or one that is broken or of another
    // version; such a file is first copied to SaveData.broken-1.json or SaveData.outdated-1.json (2, 3, ...).
    PlayerSaveData Load();
    void ResetGame();
    // Puts the developer save that ships with the game in place of the player's.
    void UseSpecialSaveFile();

private:
    std::string SavePath() const { return _storage.PathOf(SAVE_FILE_NAME); }

    PlayerSaveData CreateNewSaveData();
    PlayerSaveData ReplaceBroken(std::string_view text, std::string_view problem);
    PlayerSaveData ReplaceOutdated(std::string_view text);
    void DropNegativeCounts(InventoryCategories& categories);

    void CopyAside(std::string_view reason, std::string_view text);
    void WriteWhole(std::string_view name, std::string_view text);

    Folder& _storage;
    const Folder& _assets;
    Random& _random;
    const Vibrator& _vibrator;
    Log& _log;
};

}  // namespace Quillmere
