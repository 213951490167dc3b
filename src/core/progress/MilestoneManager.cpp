/*
 * Drives levelling from changes in the inventory. Setup restores the saved state, subscribes and
 * checks once; from then on HandleItemChanged runs the same check when experience is gained.
 * CheckForLevelUp takes the price, raises the level and tells listeners, then ProcessLevelUpUnlock
 * queues the dialog or the opening scenes and adds the rewards. Recipe records live beside this in
 * a lookup that creates an entry on first use.
 */
#include "core/progress/MilestoneManager.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/InventoryCategoryType.h"
#include "core/items/ItemManager.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/ReviewPromptManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {
namespace {

constexpr int REVIEW_PROMPT_LEVEL = 7;
constexpr int RESET_COMPENSATION = 500;

}  // namespace

MilestoneManager::MilestoneManager(const DataStore& dataStore, Inventory& inventory,
                                   ModalDialogManager& modalDialogManager, CutsceneManager& cutsceneManager,
                                   AnalyticsManager& analyticsManager,
                                   ReviewPromptManager& reviewPromptManager, ItemManager& itemManager,
                                   ExpeditionManager& expeditionManager, Log& log)
    : _dataStore(dataStore),
      _inventory(inventory),
      _modalDialogManager(modalDialogManager),
      _cutsceneManager(cutsceneManager),
      _analyticsManager(analyticsManager),
      _reviewPromptManager(reviewPromptManager),
      _itemManager(itemManager),
      _expeditionManager(expeditionManager),
      _log(log) {}

void MilestoneManager::Setup(const MilestoneManagerSaveData& saveData) {
    _playerLevel = saveData.PlayerLevel;
    _discoveredItems = {saveData.DiscoveredItems.begin(), saveData.DiscoveredItems.end()};
    // Restart leaves the recipe records in place, so they are emptied here. If the save names a
    // recipe twice, the later record wins.
    _recipeUseLookup.clear();
    for (const RecipeUseData& use : saveData.RecipeUseSaveDataList) _recipeUseLookup[use.RecipeID] = use;

    // Subscribing comes after the state is restored, since a gain of experience would otherwise be
    // checked against the old level.
    _itemChanged = _inventory.OnItemChanged.Subscribe(this, &MilestoneManager::HandleItemChanged);
    CheckForLevelUp();
}

MilestoneManagerSaveData MilestoneManager::GetSaveData() const {
    MilestoneManagerSaveData saveData{_playerLevel, {_discoveredItems.begin(), _discoveredItems.end()}};
    for (const auto& [recipeID, use] : _recipeUseLookup) saveData.RecipeUseSaveDataList.push_back(use);
    return saveData;
}

void MilestoneManager::Restart() {
    _playerLevel = 0;
    _discoveredItems.clear();
    _shouldShowInitialCutscene = _shouldShowGardenIntroCutscene = false;
    _itemChanged.Reset();
    OnPlayerLevelChanged.Clear();
    OnRecipeSeen.Clear();
}

// Loops because one gain can pay for several levels: with targets of 10 and 20, 35 XP buys two
// levels and leaves 5 towards the next.
void MilestoneManager::CheckForLevelUp() {
    for (;;) {
        const LevelUpRewardData* level = FindLevel(_playerLevel);
        if (!level)
            throw ArgumentError("MilestoneManager CheckForLevelUp: currentLevelID not found: {}",
                                GetLevelIDForLevel(_playerLevel));
        if (IsAtLastLevel() || !_inventory.HasAmount(CurrencyType::XP, level->XPToLevelUp)) return;

        // The price goes before the level rises and listeners run, so a nested check cannot spend
        // the same XP twice. A level with target 0 is free.
        if (level->XPToLevelUp > 0) _inventory.RemoveAmount(CurrencyType::XP, level->XPToLevelUp);
        // Kept in a local: a listener may pay experience and so raise the level again.
        const int newLevel = ++_playerLevel;
        OnPlayerLevelChanged.Raise(newLevel - 1, newLevel);
        _log.Info("Level {} Reached", newLevel);
        ProcessLevelUpUnlock(newLevel);
    }
}

// Levels count from 0, so 30 records mean LEVEL_000 to LEVEL_029, and a player at 29 is at the
// last one: 29 + 1 >= 30.
int MilestoneManager::GetCurrentMaxLevel() const {
    return static_cast<int>(_dataStore.LevelUpRewardData().Items().size());
}

int MilestoneManager::GetXPTargetForLevel(int level) const {
    if (const LevelUpRewardData* found = FindLevel(level)) return found->XPToLevelUp;
    throw ArgumentError(
        "MilestoneManager GetXPTargetForLevel:  currentLevelID not found: {}. Over max level?",
        GetLevelIDForLevel(level));
}

std::string MilestoneManager::GetLevelIDForLevel(int level) {
    return fmt::format("LEVEL_{:03}", level);
}

std::string MilestoneManager::GenerateLevelUpRewardContextID(int index) {
    return fmt::format("LevelUpReward_{}", index);
}

// One collection feeds both the dialog and the payment, so the amounts agree. The payment does not
// wait for the dialog, and a second call pays again.
void MilestoneManager::DoResetDataCompensation() {
    const ItemCollection items{{CurrencyType::HC, RESET_COMPENSATION}};
    _modalDialogManager.EnqueueDialog({
        .TitleKey = "Data Reset",
        .BodyKey = fmt::format(
            "Quillmere is a ever-changing protoype, and sometimes new features require us to reset existing "
            "save data. \n\n"
            "Sorry about this! Here is {} Zav Urode so you can get quickly back to your old level. \n\n"
            "Thanks heaps for playing!!",
            RESET_COMPENSATION),
        .Buttons = {{"Continue"}},
        .ItemData = items,
    });
    _itemManager.AddItems(items, GenerateLevelUpRewardContextID(0));
}

void MilestoneManager::SetRecipeToSeen(const std::string& recipeID) {
    RecipeUse(recipeID).HasSeen = true;
    OnRecipeSeen.Raise();
}

// Uses count before the recipe is seen too, but GetRecipeNumUses hides them until then: three uses
// followed by SetRecipeToSeen show up as 3.
void MilestoneManager::IncrementRecipeUse(const std::string& recipeID) {
    int& uses = RecipeUse(recipeID).NumberTimesUsed;
    if (uses < std::numeric_limits<int>::max()) ++uses;
}

bool MilestoneManager::IsRecipeSeen(const std::string& recipeID) const {
    return _recipeUseLookup.contains(recipeID) && _recipeUseLookup.at(recipeID).HasSeen;
}

int MilestoneManager::GetRecipeNumUses(const std::string& recipeID) const {
    return IsRecipeSeen(recipeID) ? _recipeUseLookup.at(recipeID).NumberTimesUsed : 0;
}

const LevelUpRewardData* MilestoneManager::FindLevel(int level) const {
    return _dataStore.LevelUpRewardData().TryGet(GetLevelIDForLevel(level));
}

void MilestoneManager::HandleItemChanged(const std::string& category, const std::string& itemID,
                                         int oldAmount, int newAmount) {
    // Losses are skipped, so the experience removed in CheckForLevelUp does not start another
    // check from here.
    if (newAmount > oldAmount) {
        if (itemID == CurrencyType::XP) CheckForLevelUp();
        if (category == InventoryCategoryType::Recipe) AddRecipeToUseLookup(itemID);
    }
    _discoveredItems.insert(itemID);
}

void MilestoneManager::ProcessLevelUpUnlock(int newLevel) {
    const LevelUpRewardData* level = FindLevel(newLevel);
    if (!level)
        throw ArgumentError(
            "MilestoneManager ProcessLevelUpUnlock:  currentLevelID not found: {}. Over max level?",
            GetLevelIDForLevel(newLevel));

    // Level 1 opens the game with scenes instead of a dialog. The two flags are not in the save
    // data, so a game loaded at a higher level does not get them back.
    if (newLevel == 1) {
        _shouldShowInitialCutscene = _shouldShowGardenIntroCutscene = true;
        _initialCutsceneData = level->CutsceneData;
        _expeditionManager.AddCampaign(CAMPAGIN_KICKOFF_ID);
    } else {
        // The cutscene is captured by value and plays when the dialog calls back. The callback
        // also holds this, so the manager must outlive the queued dialog.
        _modalDialogManager.EnqueueDialog({
            .TitleKey = std::to_string(newLevel),
            .BodyKey = "Rewards",
            .Buttons = {{"Continue"}},
            .Callback = [this,
                         cutscene = level->CutsceneData](bool) { _cutsceneManager.PlayCutscene(cutscene); },
            .DialogType = ModalDialogType::LevelUp,
            .ItemData = level->RewardItems,
        });
    }

    for (int index = 0; const ItemAmount& reward : level->RewardItems) {
        _itemManager.AddAmount(reward, GenerateLevelUpRewardContextID(index++));
    }
    _analyticsManager.LogEvent("LevelUp", {{"Level", std::to_string(newLevel)}});
    // Levels rise one at a time, so a jump from 5 to 9 still passes 7 and asks once.
    if (newLevel == REVIEW_PROMPT_LEVEL) _reviewPromptManager.RequestUserReviewAsync();
}

// try_emplace keeps an existing record. value() is needed because this map's iterators otherwise
// give read-only access.
RecipeUseData& MilestoneManager::RecipeUse(const std::string& recipeID) {
    return _recipeUseLookup.try_emplace(recipeID, RecipeUseData{recipeID}).first.value();
}

}  // namespace Quillmere
