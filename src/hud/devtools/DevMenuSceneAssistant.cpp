/*
 * Wires the developers' menu to the game's managers. ReadFields takes the labels and amounts from
 * the scene and offers a handler under each button's name; StartSequence then looks for the
 * tutorial HUD and writes the switch labels. From there each press runs one short handler, which
 * passes the work to the inventory, the clock, a factory or the save code. The menu keeps no copy
 * of the switches' states: labels are worked out from the managers each time they are written.
 */
#include "hud/devtools/DevMenuSceneAssistant.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/lifecycle/PlayerState.h"
#include "core/save/SaveManager.h"
#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "garden/bees/BeeManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "story/tutorial/view/TutorialHUDSceneAssistant.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {
namespace {

constexpr const char* CUTSCENE_VIEWER_SCENE_NAME = "CutsceneViewerScene";
constexpr const char* GARDENER_BEE_ID = "BEE_GARDENER_01";
// GiveTestExpeditions pays for these stories and for the one site below.
constexpr std::array TEST_STORIES{"C001_E001", "C001_E005", "C001_E006"};
constexpr const char* TEST_SITE = "SITE_WALNUT";
// GiveAllItems adds this many of an item at each grant, on top of what is already held.
constexpr int GRANT_EACH = 10;

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<ItemAmount>& UpgradeItems() {
    static const std::vector<ItemAmount> items{
        {"SPECIAL_003", 6}, {"SPECIAL_004", 6}, {"SPECIAL_001", 15}, {"SPECIAL_002", 15}, {"SPECIAL_005", 1},
        {"ITEM_038", 1},    {"ITEM_040", 1},    {"SPECIAL_007", 1},  {"SPECIAL_011", 1},  {"SPECIAL_012", 1},
        {"SPECIAL_013", 1}, {"SPECIAL_014", 1}, {"SPECIAL_016", 3},  {"SPECIAL_017", 3},  {"SPECIAL_018", 3},
        {"SPECIAL_019", 3}, {"SPECIAL_020", 3}, {"SPECIAL_021", 3},  {"SPECIAL_022", 3},  {"SPECIAL_023", 3},
        {"SPECIAL_024", 3}};
    return items;
}

}  // namespace

// The base class reads its own fields first. The amounts are not copied into the handlers: each
// lambda holds only the menu's pointer and reads the member when its button is pressed, so the
// amount need not be known when the handler is offered.
void DevMenuSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderUISceneAssistant::ReadFields(fields);
    fields.Require("cutsceneButtonText", _cutsceneButtonText);
    fields.Require("autoSaveButtonText", _autoSaveButtonText);
    fields.Require("tutorialButtonText", _tutorialButtonText);
    fields.Require("nectarAmount", _nectarAmount);
    fields.Require("xpAmount", _xpAmount);
    fields.Require("energyAmount", _energyAmount);
    fields.Require("shortSkipSeconds", _shortSkipSeconds);
    fields.Require("longSkipSeconds", _longSkipSeconds);
    fields.Offer("SkipTimeShort", this, [this] { SkipTime(_shortSkipSeconds); });
    fields.Offer("SkipTimeLong", this, [this] { SkipTime(_longSkipSeconds); });
    fields.Offer("GiveSeeds", this, &DevMenuSceneAssistant::GiveSeeds);
    fields.Offer("GiveNectar", this, [this] { GiveNectar(_nectarAmount); });
    fields.Offer("GiveXP", this, [this] { GiveXP(_xpAmount); });
    fields.Offer("GiveEnergy", this, [this] { GiveEnergy(_energyAmount); });
    fields.Offer("GiveExplorerBee", this, &DevMenuSceneAssistant::GiveExplorerBee);
    fields.Offer("GiveGardenerBee", this, &DevMenuSceneAssistant::GiveGardenerBee);
    fields.Offer("GiveTestExpeditions", this, &DevMenuSceneAssistant::GiveTestExpeditions);
    fields.Offer("GiveAllItems", this, &DevMenuSceneAssistant::GiveAllItems);
    fields.Offer("GiveUpgradeItems", this, &DevMenuSceneAssistant::GiveUpgradeItems);
    fields.Offer("SaveData", this, &DevMenuSceneAssistant::SaveData);
    fields.Offer("ResetData", this, &DevMenuSceneAssistant::ResetData);
    fields.Offer("RestartGame", this, &DevMenuSceneAssistant::RestartGame);
    fields.Offer("LoadCutsceneViewer", this, &DevMenuSceneAssistant::LoadCutsceneViewer);
    fields.Offer("SetAutoSaveState", this, &DevMenuSceneAssistant::SetAutoSaveState);
    fields.Offer("ToggleCutscenes", this, &DevMenuSceneAssistant::ToggleCutscenes);
    fields.Offer("ToggleTutorial", this, &DevMenuSceneAssistant::ToggleTutorial);
    fields.Offer("LoadSpecialSaveData", this, &DevMenuSceneAssistant::LoadSpecialSaveData);
}

// The base sequence has to finish before the blocker is built and the labels get their first text.
Routine DevMenuSceneAssistant::StartSequence() {
    co_await PlaceholderUISceneAssistant::StartSequence();
    BuildInputBlocker(true, 0.5f);
    // The tutorial HUD belongs to another scene, so every activated scene is searched. If more
    // than one has it, the last one found is kept; if none has, the handle stays null and
    // ToggleTutorial only logs an error.
    for (Scene* scene : GetEngine().Scenes().Activated()) {
        if (auto* hud = scene->Root().Find<TutorialHUDSceneAssistant>()) _tutorialHUD = hud;
    }
    ShowSwitchTexts();
    // A label names what the next press will do, not the present state: while autosave is on it
    // reads "Turn Off AutoSave".
    _autoSaveButtonText->SetText(_gameCore->CanAutoSave() ? "Turn Off AutoSave" : "Turn On AutoSave");
}

// Writes both labels from the managers' present state, so it must run again after either switch
// changes. The autosave label is written separately.
void DevMenuSceneAssistant::ShowSwitchTexts() {
    _cutsceneButtonText->SetText(std::string(_cutsceneManager->CutscenesEnabled() ? "Disable" : "Enable") +
                                 " Cutscenes");
    _tutorialButtonText->SetText(std::string(_tutorialManager->TutorialEnabled() ? "Disable" : "Enable") +
                                 " Tutorial");
}

void DevMenuSceneAssistant::SkipTime(int seconds) {
    _timeManager->CheatTime(std::chrono::seconds(seconds));
}

void DevMenuSceneAssistant::GiveSeeds() {
    // Three seeds for every flower in the game's data, whether or not the player has met it.
    for (const FlowerData& flower : _dataStore->FlowerData().Items()) _inventory->AddAmount(flower.ID, 3);
}

void DevMenuSceneAssistant::GiveNectar(int nectarAmount) {
    _inventory->AddAmount("ITEM_NECTAR", nectarAmount);
}
void DevMenuSceneAssistant::GiveXP(int xpAmount) {
    _inventory->AddAmount("ITEM_XP", xpAmount);
}
void DevMenuSceneAssistant::GiveEnergy(int energyAmount) {
    _inventory->AddAmount("ITEM_ENERGY", energyAmount);
}

void DevMenuSceneAssistant::GiveGardenerBee() {
    // The check keeps a second press from creating the same bee again.
    if (!_beeManager->IsBeeUnlocked(GARDENER_BEE_ID)) _beeFactory->Create(GARDENER_BEE_ID);
}

void DevMenuSceneAssistant::GiveTestExpeditions() {
    // The whole cost list is checked at once. If the check fails, the full cost is added rather
    // than the shortfall: for a cost of 5 and 2 with 5 and 0 in hand, the player ends with 10 and
    // 2.
    const auto payFor = [this](const Expedition& expedition) {
        if (_inventory->HasAmount(expedition.CostItems())) return;
        for (const ItemAmount& item : expedition.CostItems()) _inventory->AddAmount(item);
    };
    for (const char* id : TEST_STORIES) {
        const auto& stories = _expeditionManager->ExpeditionStories();
        const auto found = stories.find(id);
        // A story that the manager already holds is used as it is; the factory makes one only when
        // the lookup fails, to learn its cost.
        payFor(found != stories.end() ? *found->second : *_storyFactory->Create(id));
    }
    const auto& sites = _expeditionManager->ExpeditionSites();
    const auto found = sites.find(TEST_SITE);
    payFor(found != sites.end() ? *found->second : *_siteFactory->Create(TEST_SITE));
}

// Tries a range of numbered IDs and lets the inventory turn down those it doesn't know, so gaps in
// the numbering do no harm.
void DevMenuSceneAssistant::GiveAllItems() {
    const auto giveIfKnown = [this](const std::string& id) {
        if (_inventory->KnowsItem(id)) _inventory->AddAmount(id, GRANT_EACH);
    };
    for (int n = 0; n < 100; ++n) {
        const std::string id = fmt::format("ITEM_{:03}", n);
        // For n = 7 this tries ITEM_007, ITEM_007a and ITEM_007b.
        for (const char* variant : {"", "a", "b"}) giveIfKnown(id + variant);
    }
    for (int n = 0; n < 20; ++n) giveIfKnown(fmt::format("SPECIAL_{:03}", n));
    // These IDs carry no number, so the loops above can't reach them. They are granted without the
    // KnowsItem check.
    for (const char* id : {"ITEM_ENERGY", "ITEM_HC", "ITEM_NECTAR", "ITEM_PETAL"})
        _inventory->AddAmount(id, GRANT_EACH);
}

void DevMenuSceneAssistant::GiveUpgradeItems() {
    for (const ItemAmount& item : UpgradeItems()) _inventory->AddAmount(item);
}

// Saves at once, without asking whether autosave is on.
void DevMenuSceneAssistant::SaveData() {
    _playerState->SaveState();
}

void DevMenuSceneAssistant::ResetData() {
    // The saved game is reset before the restart, so that the new run doesn't begin from the old
    // progress.
    _saveManager->ResetGame();
    _gameCore->RestartGame();
}

void DevMenuSceneAssistant::RestartGame() {
    _gameCore->RestartGame();
}

void DevMenuSceneAssistant::LoadCutsceneViewer() {
    GetSceneLoader().NavigateToSceneAsync(CUTSCENE_VIEWER_SCENE_NAME);
    RequestClose();
}

void DevMenuSceneAssistant::SetAutoSaveState() {
    // The label is read back from the game core after the change, so it shows the state that
    // really holds.
    _gameCore->SetGameAbleToSave(!_gameCore->CanAutoSave());
    _autoSaveButtonText->SetText(_gameCore->CanAutoSave() ? "Turn Off AutoSave" : "Turn On AutoSave");
}

void DevMenuSceneAssistant::ToggleCutscenes() {
    _cutsceneManager->SetCutscenesEnabled(!_cutsceneManager->CutscenesEnabled());
    ShowSwitchTexts();
}

void DevMenuSceneAssistant::ToggleTutorial() {
    if (!_tutorialHUD) {
        GetLog().Error("Tutorial HUD Scene Assistant is null");
        return;
    }
    // The switch goes through the HUD's assistant, not straight to the tutorial manager, though
    // the label is read from the manager.
    _tutorialHUD->ToggleTutorial();
    ShowSwitchTexts();
}

void DevMenuSceneAssistant::LoadSpecialSaveData() {
    // Autosave goes off first, before the save file is switched and the game restarts, so the
    // order of these three calls matters.
    _gameCore->SetGameAbleToSave(false);
    _saveManager->UseSpecialSaveFile();
    _gameCore->RestartGame();
}

}  // namespace Quillmere
