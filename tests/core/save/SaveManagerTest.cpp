/*
 * Runs the save manager on folders held in memory whose operations can be made to fail, and
 * inspects both the loaded data and the files left behind. A file that cannot be used is copied
 * under a numbered name before a new game takes its place, and an error from the disk is thrown on
 * to the caller. The warnings and errors logged on the way are gathered in complaints, which
 * LoadFrom empties before it loads.
 */
#include <gmock/gmock.h>

#include "core/save/SaveManager.h"
#include "engine/platform/simulated/MemoryFolder.h"
#include "engine/platform/simulated/SimulatedDevices.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

constexpr std::string_view SAVE = SaveManager::SAVE_FILE_NAME;

// ShortWrite keeps half of the bytes and reports nothing, while FullDisk keeps half and throws.
// RenameReportedLate throws after the rename has taken place.
enum class Fault { None, ShortWrite, FullDisk, Read, Sync, Rename, RenameReportedLate };

// A disk on which one kind of operation fails, and where renaming a file that was never synced loses it.
struct FaultyFolder final : MemoryFolder {
    Fault fault = Fault::None;
    // Names written since their last successful Sync; Rename empties such a file.
    std::set<std::string> unsynced;

    void FailAt(Fault step) const {
        if (fault == step) throw Error("The disk failed.");
    }
    std::optional<std::string> Read(std::string_view name) const override {
        FailAt(Fault::Read);
        return MemoryFolder::Read(name);
    }
    void Write(std::string_view name, std::string_view bytes) override {
        const bool cut = fault == Fault::ShortWrite || fault == Fault::FullDisk;
        MemoryFolder::Write(name, cut ? bytes.substr(0, bytes.size() / 2) : bytes);
        unsynced.emplace(name);
        // Comes after the write, so the half file is already on the disk when the caller hears of
        // the failure.
        FailAt(Fault::FullDisk);
    }
    void Sync(std::string_view name) override {
        // Throws before the name is erased, so a file whose sync failed still counts as unsynced.
        FailAt(Fault::Sync);
        unsynced.erase(std::string(name));
    }
    void Rename(std::string_view from, std::string_view to) override {
        FailAt(Fault::Rename);
        // Must come before the real rename, since it empties the file under its old name and the
        // rename then carries the empty content over the target.
        if (unsynced.erase(std::string(from))) MemoryFolder::Write(from, "");
        MemoryFolder::Rename(from, to);
        FailAt(Fault::RenameReportedLate);
    }
};

struct LoadedCoin final : Random {
    float value = 0;

    float Value() override { return value; }
    // Takes the lowest number of the range, so nothing drawn here varies between runs.
    int Range(int min, int) override { return min; }
};

struct SaveManagerTest : testing::Test {
    FaultyFolder storage;
    FaultyFolder assets;
    LoadedCoin coin;
    SimulatedVibrator vibrator;
    Log log;
    // Built from the members above, so it has to be declared after them.
    SaveManager saves{storage, assets, coin, vibrator, log};

    std::vector<std::string> complaints;
    // Writes into complaints, which is declared first and therefore outlives the subscription.
    Subscription listening = log.OnMessage.Subscribe([this](const LogMessage& message) {
        if (message.type != LogType::Info) complaints.push_back(message.text);
    });

    // Puts the text straight into the storage, past the save manager, so that it can be as broken
    // as a test needs.
    PlayerSaveData LoadFrom(std::string_view text) {
        complaints.clear();
        storage.Write(SAVE, text);
        return saves.Load();
    }
    void SaveAtLevel(int level) { saves.Save({.MilestoneManagerSaveData = {.PlayerLevel = level}}); }
};

// Doubled braces come out as single ones, and the one plain {} takes the items of the Currency
// category.
std::string WithCurrencies(std::string_view items) {
    return fmt::format(
        R"({{"InventoryCategories":{{"_items":[{{"Key":"Currency","Value":{{"_items":[{}]}}}}]}}}})", items);
}

TEST_F(SaveManagerTest, ANewGameIsWrittenInTheShippedFormat) {
    const PlayerSaveData newGame = saves.Load();
    // Loading alone writes nothing; the file appears with the first Save.
    EXPECT_THAT(storage.List(""), ElementsAre());

    saves.Save(newGame);
    // No helper file may be left next to the save.
    EXPECT_THAT(storage.List(""), ElementsAre(SAVE));
    const std::string text = storage.Read(SAVE).value();
    EXPECT_THAT(
        text,
        testing::StartsWith(
            R"({"SaveInformation":{"SaveVersion":28},"InventoryCategories":{"_items":[{"Key":"Currency",)"
            R"("Value":{"_items":[{"Key":"ITEM_ENERGY","Value":100},{"Key":"ITEM_HC","Value":20}]}},)"
            R"({"Key":"Bee","Value":{"_items":[{"Key":"BEE_GARDENER_01","Value":1}]}}]},)"
            R"("TimeManagerSaveData":{"TimeCheated":0},)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("HapticsFeedSaveData":{"HapticsEnabled":true})"));

    const PlayerSaveData loaded = saves.Load();
    // Loading and writing again must give the same text, so no field is lost or changed on the
    // way.
    EXPECT_EQ(Json::ToText(loaded), text);
    // A new game holds a timer entry, but one that does not count as a timer yet.
    EXPECT_FALSE(loaded.EnergyManagerSaveData.TimerData.value().IsValid());
    EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(SaveManagerTest, ANewGameTossesForCutscenesAndAsksTheDeviceAboutHaptics) {
    // The limit belongs to the winning side: 0.5 turns cutscenes on, 0.51 turns them off.
    coin.value = 0.5f;
    EXPECT_TRUE(saves.Load().CutsceneManagerSaveData.CutscenesEnabled);
    coin.value = 0.51f;
    EXPECT_FALSE(saves.Load().CutsceneManagerSaveData.CutscenesEnabled);
    vibrator.supported = false;
    EXPECT_FALSE(saves.Load().HapticsFeedSaveData.HapticsEnabled);
}

TEST_F(SaveManagerTest, WhicheverFileOperationFailsTheOldOrTheNewSaveIsWhole) {
    for (const Fault fault : {Fault::ShortWrite, Fault::FullDisk, Fault::Read, Fault::Sync, Fault::Rename,
                              Fault::RenameReportedLate}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Must succeed in each round, whatever the failure before it left on the disk.
        SaveAtLevel(3);
        storage.fault = fault;
        // ShortWrite throws nothing by itself, so Save has to notice the missing half on its own.
        EXPECT_THROW(SaveAtLevel(4), Error);
        storage.fault = Fault::None;
        // With the late report the rename is already done, so the new level 4 stands although Save
        // threw. After the other failures the old level 3 is still whole.
        EXPECT_EQ(saves.Load().MilestoneManagerSaveData.PlayerLevel,
                  fault == Fault::RenameReportedLate ? 4 : 3);
    }
    EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(SaveManagerTest, EachBrokenFileIsKeptOnceAndGivesANewGame) {
    const std::string newGame = Json::ToText(saves.Load());
    // No text, no content, the wrong kind of root, a file cut off, a null, a text for a number,
    // and two keys that differ just in case: each counts as broken as a whole.
    const std::vector<std::string> files = {
        "",
        "{}",
        "[]",
        newGame.substr(0, 90),
        R"({"InventoryCategories":null})",
        WithCurrencies(R"({"Key":"ITEM_HC","Value":"many"})"),
        WithCurrencies(R"({"Key":"ITEM_HC","Value":1},{"Key":"item_hc","Value":2})"),
    };
    // The second round brings the same seven files again and must add no further copies.
    for (int start = 0; start < 2; ++start) {
        for (const std::string& file : files) {
            EXPECT_EQ(Json::ToText(LoadFrom(file)), newGame) << file;
            EXPECT_THAT(complaints, ElementsAre("Save data is broken, building new save data!"));
        }
    }
    // Seven copies and the save itself make eight files.
    EXPECT_EQ(storage.List("").size(), files.size() + 1);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(storage.Read(fmt::format("SaveData.broken-{}.json", i + 1)), files[i]);
    }
}

TEST_F(SaveManagerTest, AnotherVersionIsKeptAndCompensatedWhateverElseItHolds) {
    // The inventory here has the wrong shape too, yet the file must count as outdated and not as
    // broken, so the version is judged before the rest.
    const std::string older = R"({"InventoryCategories":[1,2],"SaveInformation":{"SaveVersion":27}})";
    const std::string newer = R"({"SaveInformation":{"SaveVersion":29}})";
    for (const std::string& file : {older, newer}) {
        const PlayerSaveData loaded = LoadFrom(file);
        EXPECT_TRUE(loaded.ShouldGiveResetCompensation);
        EXPECT_EQ(loaded.SaveInformation.SaveVersion, 28);
        EXPECT_EQ(loaded.InventoryCategories.Get("Bee").Count(), 1);
        EXPECT_THAT(complaints, ElementsAre("Save data is out of date, replacing with new save data!"));
    }
    // Both directions share one numbering: version 27 gets copy 1, version 29 copy 2.
    EXPECT_EQ(storage.Read("SaveData.outdated-1.json"), older);
    EXPECT_EQ(storage.Read("SaveData.outdated-2.json"), newer);
}

TEST_F(SaveManagerTest, NoNewGameBeginsOverAFileThatCannotBeReadOrCopied) {
    storage.Write(SAVE, "half a sa");
    // Read fails on the save itself, FullDisk on the copy of it. In both cases Load has to throw,
    // as a new game would otherwise replace the one file the player has.
    for (const Fault fault : {Fault::Read, Fault::FullDisk}) {
        storage.fault = fault;
        EXPECT_THROW(saves.Load(), Error);
    }
    storage.fault = Fault::None;
    saves.Load();
    // The full disk cut a copy in half before, and the copy must still end up complete under the
    // first number.
    EXPECT_EQ(storage.Read("SaveData.broken-1.json"), "half a sa");
}

TEST_F(SaveManagerTest, MissingKeysKeepTheirDefaultsAndANegativeCountIsDropped) {
    // One bad count costs that entry alone: the -5 is dropped with a complaint that names the
    // item, and the 7 next to it stays.
    const PlayerSaveData loaded =
        LoadFrom(WithCurrencies(R"({"Key":"ITEM_HC","Value":-5},{"Key":"ITEM_XP","Value":7})"));
    EXPECT_EQ(Json::ToText(loaded.InventoryCategories.Get("Currency")),
              R"({"_items":[{"Key":"ITEM_XP","Value":7}]})");
    EXPECT_EQ(loaded.AudioControllerSaveData.MusicVolume, 1);
    EXPECT_THAT(complaints, ElementsAre(testing::HasSubstr("ITEM_HC")));
}

TEST_F(SaveManagerTest, TheDeveloperSaveReplacesThePlayersOnlyIfItCanBeRead) {
    storage.Write(SAVE, "mine");
    // There is no such file in the assets yet. The second call finds one but cannot read it, and
    // both end in the same complaint with the player's save untouched.
    saves.UseSpecialSaveFile();
    assets.Write("SpecialSaveData.json", "special");
    assets.fault = Fault::Read;
    saves.UseSpecialSaveFile();
    EXPECT_EQ(storage.Read(SAVE), "mine");
    EXPECT_EQ(complaints, std::vector<std::string>(2, "Failed to retrieve special save data!"));

    assets.fault = Fault::None;
    saves.UseSpecialSaveFile();
    EXPECT_EQ(storage.Read(SAVE), "special");
}

TEST_F(SaveManagerTest, AResetDeletesTheSaveButNoCopy) {
    // Leaves the save and one copy of the broken text, so the reset has something to delete and
    // something to spare.
    LoadFrom("{}");
    saves.ResetGame();
    EXPECT_THAT(storage.List(""), ElementsAre("SaveData.broken-1.json"));
}

}  // namespace
}  // namespace Quillmere
