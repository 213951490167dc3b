#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "core/data/LevelUpRewardData.h"
#include "core/lifecycle/IRestartable.h"
#include "core/progress/MilestoneManagerSaveData.h"
#include "core/wiring/Forward.h"
#include "engine/base/Log.h"

namespace Quillmere {

class CutsceneManager;
class DataStore;
class ExpeditionManager;
class Inventory;
class ItemManager;
class ModalDialogManager;

// Turns experience into levels and pays their rewards. It also remembers which items the player has ever had,
// and which recipes they have seen and used.
class MilestoneManager final : public IRestartable {
public:
    static constexpr const char* CAMPAGIN_KICKOFF_ID = "C001";
    static constexpr const char* STARTING_HIVE_UPGRADE_ID = "UPGRADE_HIVE_001";
    static constexpr int PLAYER_LEVEL_OVERWORLD_UNLOCKED = 5;

    Event<int, int> OnPlayerLevelChanged;  // the old level and the new one, before its rewards are paid
    Event<> OnRecipeSeen;

    MilestoneManager(const DataStore& dataStore, Inventory& inventory, ModalDialogManager& modalDialogManager,
                     CutsceneManager& cutsceneManager, AnalyticsManager& analyticsManager,
                     ReviewPromptManager& reviewPromptManager, ItemManager& itemManager,
                     ExpeditionManager& expeditionManager, Log& log);

    // Checks for a level-up at once, which is how a new game reaches level 1.
    void Setup(const MilestoneManagerSaveData& saveData);
    MilestoneManagerSaveData GetSaveData() const;
    void Restart() override;

    int PlayerLevel() const { return _playerLevel; }
    // At the last level the experience stays where it is.
    void CheckForLevelUp();
    // The number of levels, one more than the last.
    int GetCurrentMaxLevel() const;
    // At the last level, whose target is out of reach on purpose.
    bool IsAtLastLevel() const { return _playerLevel + 1 >= GetCurrentMaxLevel(); }
    int GetXPTargetForLevel(int level) const;
    static std::string GetLevelIDForLevel(int level);
    static std::string GenerateLevelUpRewardContextID(int index);
    void DoResetDataCompensation();

    // Set on reaching level 1, and cleared by the scenes that play them.
    bool ShouldShowInitialCutscene() const { return _shouldShowInitialCutscene; }
    void SetShouldShowInitialCutscene(bool should) { _shouldShowInitialCutscene = should; }
    bool ShouldShowGardenIntroCutscene() const { return _shouldShowGardenIntroCutscene; }
    void SetShouldShowGardenIntroCutscene(bool should) { _shouldShowGardenIntroCutscene = should; }
    const CutsceneData& InitialCutsceneData() const { return _initialCutsceneData; }

    const tsl::ordered_set<std::string>& DiscoveredItems() const { return _discoveredItems; }

    void AddRecipeToUseLookup(const std::string& recipeID) { RecipeUse(recipeID); }
    void SetRecipeToSeen(const std::string& recipeID);
    void IncrementRecipeUse(const std::string& recipeID);
    bool IsRecipeSeen(const std::string& recipeID) const;
    // Zero until the recipe has been seen.
    int GetRecipeNumUses(const std::string& recipeID) const;

private:
    const LevelUpRewardData* FindLevel(int level) const;
    void HandleItemChanged(const std::string& category, const std::string& itemID, int oldAmount,
                           int newAmount);
    void ProcessLevelUpUnlock(int newLevel);
    RecipeUseData& RecipeUse(const std::string& recipeID);

    const DataStore& _dataStore;
    Inventory& _inventory;
    ModalDialogManager& _modalDialogManager;
    CutsceneManager& _cutsceneManager;
    AnalyticsManager& _analyticsManager;
    ReviewPromptManager& _reviewPromptManager;
    ItemManager& _itemManager;
    ExpeditionManager& _expeditionManager;
    Log& _log;

    int _playerLevel = 0;
    tsl::ordered_set<std::string> _discoveredItems;
    tsl::ordered_map<std::string, RecipeUseData> _recipeUseLookup;
    bool _shouldShowInitialCutscene = false;
    bool _shouldShowGardenIntroCutscene = false;
    CutsceneData _initialCutsceneData;
    Subscription _itemChanged;
};

}  // namespace Quillmere
