/*
 * Builds a small game out of files: the constructor empties the shipped data tables, adds a few
 * records and gives the listed dialogs a bare layout. A test may then add data or a save, and
 * Launch creates the game over the result, so what is meant for start-up has to be written before
 * it. Later helpers move the clock, restart the game, or read and answer dialogs through the bare
 * view, which keeps the callback it was given.
 */
#include "support/GameTest.h"

#include "core/items/CurrencyType.h"
#include "engine/base/Json.h"
#include "shell/dialogs/ModalDialogView.h"

namespace Quillmere {
namespace {

constexpr int SETTLING_FRAMES = 10;
// The highest index an int can hold, so it lies past the last step however many the tutorial has.
constexpr TutorialManagerSaveData TUTORIAL_OVER{{.CurrentIndex = std::numeric_limits<int>::max()}};
constexpr const char* SCENE_COLLECTION = "Config/SceneCollection.json";
constexpr const char* BARE_DIALOG = "<Canvas order='50'><BareDialogView/></Canvas>";

// Takes the place of every dialog's layout, and keeps what it was given.
struct BareDialogView final : ModalDialogView {
    std::optional<ModalDialog> dialog;
    ModalDialogButtonCallback answer;

    void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) override {
        dialog = modalDialog;
        answer = std::move(callback);
    }
};

// An open error dialog is preferred, since another dialog may be open at the same time and a
// search across the scenes could find that one instead.
BareDialogView* TopDialogView(const SceneManager& scenes) {
    Scene* error = scenes.FindScene(ModalDialogType::Error);
    return error ? error->Root().Find<BareDialogView>() : scenes.Find<BareDialogView>();
}

}  // namespace

GameTest::GameTest() {
    // Each shipped table is hidden by an empty one of the same name. This has to come before the
    // AddData calls below, which it would otherwise wipe.
    for (const std::string& path : builtAssets.List("Data/AddressableData"))
        ClearData(std::filesystem::path(path).stem());
    for (const char* id : CurrencyType::All)
        AddData("ItemData", fmt::format(R"({{"ID": "{0}", "Name": "{0}"}})", id));
    for (int level = 0; level <= 12; ++level) {
        // Gives LEVEL_000 with 0 experience, then LEVEL_001 to LEVEL_012 with 10 each.
        AddData("LevelUpRewardData",
                fmt::format(R"({{"ID": "LEVEL_{:03}", "XPToLevelUp": {}}})", level, level ? 10 : 0));
    }
    AddBee(BeeManager::BEE_GARDENER_01, "Beatrice", BeeData::JOB_ID_GARDENER);
    // Every HUD asks the hive whether its research calls.
    AddData("RecipeGroupData", R"({"ID": "RECIPEGROUP_RESEARCH", "RecipeList": []})");
    AddData("CampaignData", R"({"ID": "C001", "ExpeditionList": ["STORY_FIRST"]})");
    AddData("ExpeditionData", R"({"ID": "STORY_FIRST", "ExpeditionTime": 10, "BeePower": 50})");
    assets.Write("Config/BeeActionsDurations.json", "{}");
    assets.Write("Config/EnergyTuning.json", "{}");
    // The first Value() roll of a new game gets this 1, which starts it without cutscenes. Rolls
    // after it are seeded.
    random.values = {1};

    WriteScene("GardenScene", "");
    engine.Components().AddBehaviours<BareDialogView>();
    const auto scenes = Json::FromText<SceneCollection>(assets.Read(SCENE_COLLECTION).value(), "");
    // The loop walks its own parsed copy, so it is not disturbed when ListScene rewrites the
    // collection file.
    for (const SceneInfo& dialog : scenes.ModalDialogScenes) AddBareDialog(dialog.SceneName);
}

void GameTest::AddData(const std::string& file, std::string_view records) {
    // Each call's text is kept as one piece and the whole file is written again, so a piece may
    // hold several records as long as commas part them.
    _data[file].emplace_back(records);
    WriteData(file);
}

void GameTest::ClearData(const std::string& file) {
    _data[file].clear();
    WriteData(file);
}

void GameTest::AddBee(const std::string& id, const std::string& name, const std::string& job,
                      const std::vector<BeeChoreData>& chores) {
    // Nothing is removed for an ID that is already there: the new record goes after the old one
    // and both stay in the file, so replacing a bee rests on the later record winning.
    BeeDataRaw bee{{{id}, name, name + " Bee", "", job}};
    int number = 0;
    for (BeeRankLevelDataRaw* rank : {&bee.Level01, &bee.Level02, &bee.Level03, &bee.Level04, &bee.Level05}) {
        rank->RankName = fmt::format("Rank {}", ++number);
        for (const BeeChoreData& chore : chores) {
            // The three lists run in parallel: index i in each belongs to the same chore, so they
            // must grow together. The default chore gives "NURTURE_FLOWER", "" and 2 at index 0.
            rank->ChoreListChoreID.push_back(chore.ChoreID);
            rank->ChoreListDetailArg.push_back(chore.DetailArg);
            rank->ChoreListTarget.push_back(chore.Target);
        }
    }
    AddData("BeeData", Json::ToText(bee));
}

void GameTest::AddBareDialog(const std::string& dialogType) {
    ListScene({.SceneReference = dialogType, .SceneName = dialogType}, BARE_DIALOG);
}

void GameTest::AddBareScene(const std::string& name, bool isFoundation) {
    ListScene({.SceneReference = name, .SceneName = name, .IsFoundationScene = isFoundation}, "");
}

// It takes the place of the game's own scene of that name, if there is one.
void GameTest::ListScene(const SceneInfo& scene, std::string_view elements) {
    auto scenes = Json::FromText<SceneCollection>(assets.Read(SCENE_COLLECTION).value(), "");
    // The registry's lookup is made once, so it is asked before the lists change.
    const SceneInfo* listed = scenes.Find(scene.SceneName);
    // A listed scene keeps its entry, and its file is written under the reference found there,
    // which may differ from its name. The `IsFoundationScene` passed in therefore counts only for
    // a name that is new.
    const std::string reference = listed ? listed->SceneReference : scene.SceneReference;
    if (!listed) scenes.GameWorldScenes.push_back(scene);
    assets.Write(SCENE_COLLECTION, Json::ToText(scenes));
    assets.Write(fmt::format("Scenes/{}.xml", reference),
                 fmt::format("<Scene name='{}'>{}</Scene>", scene.SceneName, elements));
}

void GameTest::WriteData(const std::string& file) {
    assets.Write(fmt::format("Data/AddressableData/{}.json", file),
                 fmt::format(R"({{"Items": [{}]}})", fmt::join(_data[file], ",\n")));
}

void GameTest::WriteSave(const PlayerSaveData& save) {
    storage.Write(SaveManager::SAVE_FILE_NAME, Json::ToText(save));
    // Drops the 1 queued for a new game, which would otherwise go to some unrelated roll. It drops
    // a test's own values as well, so queue those after this call.
    random.values.clear();
}

PlayerSaveData GameTest::SaveWith(int level, const ItemCollection& currencies) {
    InventoryItems items;
    for (const ItemAmount& currency : currencies) items.Set(currency.ItemID, currency.Amount);
    PlayerSaveData save;
    save.InventoryCategories.Add("Currency", items);
    save.MilestoneManagerSaveData.PlayerLevel = level;
    save.CutsceneManagerSaveData.CutscenesEnabled = false;
    return save;
}

void GameTest::Launch() {
    _game.emplace(engine);
    if (!_keepsTutorial) {
        // Added before the first frame runs, and it overrides the tutorial state that the save
        // brought. KeepTutorial therefore has an effect only before Launch.
        Services().playerState.AddLoadListener([this] { Services().tutorialManager.Setup(TUTORIAL_OVER); });
    }
    RunFrames(SETTLING_FRAMES);
}

void GameTest::Restart() {
    Services().gameCore.RestartGame();
    RunFrames(SETTLING_FRAMES);
}

void GameTest::Relaunch(TimeSpan closedFor) {
    // Saved before the clock moves, so the time away lies between the save and the game that
    // resumes from it.
    Services().playerState.SaveState();
    Services().gameCore.RestartGame();
    RunFrames(1);
    device.clock.Advance(closedFor);
    RunFrames(SETTLING_FRAMES);
}

void GameTest::Skip(TimeSpan span) {
    // Only the clock jumps. The frame that follows still gets one ordinary frame as its delta, so
    // code that adds up deltas does not see the span.
    device.clock.Advance(span);
    RunFrames(1);
}

std::string GameTest::SaveText() {
    return Json::ToText(Services().playerState.GatherSaveData());
}

std::vector<std::string> GameTest::TakeAnalytics() {
    std::vector<std::string> events;
    // The exchange leaves an empty list behind, so the next call returns only newer events.
    for (const auto& [name, parameters] : std::exchange(device.telemetry.events, {})) {
        std::vector<std::string> pairs;
        for (const auto& [key, value] : parameters) pairs.push_back(key + '=' + value);
        events.push_back(pairs.empty() ? name : fmt::format("{}({})", name, fmt::join(pairs, ",")));
    }
    return events;
}

std::optional<ModalDialog> GameTest::ShownDialog() {
    RunFrames(SETTLING_FRAMES);
    const BareDialogView* view = TopDialogView(engine.Scenes());
    // Returns a copy, which stays valid after the dialog closes.
    return view ? view->dialog : std::nullopt;
}

void GameTest::AnswerDialog(bool result) {
    AnswerDialogInOneFrame({result});
}

void GameTest::AnswerDialogInOneFrame(const std::vector<bool>& results) {
    if (!ShownDialog()) throw Error("No dialog is showing.");
    // The callback is copied out of the view because the first answer may close the dialog, and
    // later answers must still have something to call.
    const ModalDialogButtonCallback answer = TopDialogView(engine.Scenes())->answer;
    for (const bool result : results) answer(result);
    RunFrames(1);
}

}  // namespace Quillmere
