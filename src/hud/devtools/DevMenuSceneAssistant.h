/*
 * Declares the developers' menu, whose public methods are the actions behind its buttons. Init
 * hands over the managers and factories, ReadFields fills the text handles and amounts, and
 * StartSequence finds the tutorial HUD; the actions rely on all three having run. The bee, site
 * and story headers are included in full because their nested Factory types can't be named from a
 * forward declaration.
 */
#pragma once

#include "engine/ui/Text.h"
#include "garden/bees/Bee.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "world/expeditions/ExpeditionSite.h"
#include "world/expeditions/ExpeditionStory.h"

namespace Quillmere {

class BeeManager;
class CutsceneManager;
class DataStore;
class ExpeditionManager;
class GameCore;
class Inventory;
class PlayerState;
class SaveManager;
class TimeManager;
class TutorialHUDSceneAssistant;
class TutorialManager;

// The developers' panel of grants, time skips, save controls and switches. Every grant goes straight into the
// inventory, without the flights that the player would see.
class DevMenuSceneAssistant final : public PlaceholderUISceneAssistant {
public:
    // Keeps plain pointers to everything it is given and owns none of it, so these objects must
    // outlive the menu. No action checks them for null, so Init has to come before any button
    // press.
    void Init(Inventory& inventory, TimeManager& timeManager, BeeManager& beeManager, DataStore& dataStore,
              ExpeditionStory::Factory& storyFactory, ExpeditionSite::Factory& siteFactory,
              Bee::Factory& beeFactory, ExpeditionManager& expeditionManager, PlayerState& playerState,
              GameCore& gameCore, CutsceneManager& cutsceneManager, TutorialManager& tutorialManager,
              SaveManager& saveManager) {
        _inventory = &inventory;
        _timeManager = &timeManager;
        _beeManager = &beeManager;
        _dataStore = &dataStore;
        _storyFactory = &storyFactory;
        _siteFactory = &siteFactory;
        _beeFactory = &beeFactory;
        _expeditionManager = &expeditionManager;
        _playerState = &playerState;
        _gameCore = &gameCore;
        _cutsceneManager = &cutsceneManager;
        _tutorialManager = &tutorialManager;
        _saveManager = &saveManager;
    }

    // Moves the game's clock by this many seconds.
    void SkipTime(int seconds);
    void GiveSeeds();
    void GiveNectar(int nectarAmount);
    void GiveXP(int xpAmount);
    void GiveEnergy(int energyAmount);
    void GiveExplorerBee() {}
    // Does nothing if the bee is already unlocked.
    void GiveGardenerBee();
    void GiveTestExpeditions();
    void GiveAllItems();
    void GiveUpgradeItems();
    void SaveData();
    void ResetData();
    void RestartGame();
    void LoadCutsceneViewer();
    // Takes no state: each call flips the present one.
    void SetAutoSaveState();
    void ToggleCutscenes();
    void ToggleTutorial();
    void LoadSpecialSaveData();

private:
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;
    // Covers the cutscene and tutorial labels, not the autosave one.
    void ShowSwitchTexts();

    Inventory* _inventory = nullptr;
    TimeManager* _timeManager = nullptr;
    BeeManager* _beeManager = nullptr;
    DataStore* _dataStore = nullptr;
    ExpeditionStory::Factory* _storyFactory = nullptr;
    ExpeditionSite::Factory* _siteFactory = nullptr;
    Bee::Factory* _beeFactory = nullptr;
    ExpeditionManager* _expeditionManager = nullptr;
    PlayerState* _playerState = nullptr;
    GameCore* _gameCore = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    SaveManager* _saveManager = nullptr;

    // Not given by Init but searched for in StartSequence, and null when no active scene has the
    // tutorial HUD.
    Handle<TutorialHUDSceneAssistant> _tutorialHUD;
    Handle<Text> _cutsceneButtonText;
    Handle<Text> _autoSaveButtonText;
    Handle<Text> _tutorialButtonText;
    // The amounts that the buttons grant, as the menu's file sets them.
    int _nectarAmount = 0;
    int _xpAmount = 0;
    int _energyAmount = 0;
    // Both skips are in whole seconds; one hour is 3600.
    int _shortSkipSeconds = 0;
    int _longSkipSeconds = 0;
};

}  // namespace Quillmere
