/*
 * Moves the whole game between the services and one save record. LoadState hands each service its
 * part, then tells the load listeners and marks the game as loaded; GatherSaveData collects the
 * same parts again for SaveState. Restart clears the services and the mark, after which LoadState
 * can run anew. The mark decides whether SaveState writes and whether a new load listener runs at
 * once.
 */
#include "core/lifecycle/PlayerState.h"

#include "core/wiring/GlobalLogicInstaller.h"

namespace Quillmere {

void PlayerState::LoadState() {
    GlobalLogicInstaller& game = _services;
    const PlayerSaveData save = game.saveManager.Load();
    const GardenManagerSaveData& garden = save.GardenManagerSaveData;
    // Kept here because GatherSaveData writes it out again: the claim survives further saves until
    // CheckShouldGiveResetCompensation uses it up.
    _shouldGiveResetCompensation = save.ShouldGiveResetCompensation;

    game.timeManager.Setup(save.TimeManagerSaveData);
    game.inventory.Setup(game.dataStore.InventoryCategoryLookup);
    game.inventory.SetExistingItems(save.InventoryCategories);
    // Without a usable saved timer, EnergyManager::Setup compares the energy held with the
    // maximum, and reads both from the inventory. The items must be in place by now.
    game.energyManager.Setup(save.EnergyManagerSaveData);
    game.cutsceneManager.Setup(save.CutsceneManagerSaveData);
    game.hapticFeedbackManager.Setup(save.HapticsFeedSaveData);
    // Flowers, trees and mines are created from the garden's record before the garden manager
    // itself is set up further down.
    for (const FlowerSaveData& flower : garden.AllFlowersSaveData) game.flowerFactory.Create(flower);
    for (const TreeSaveData& tree : garden.AllTreesSaveData) game.treeFactory.Create(tree);
    for (const MineSaveData& mine : garden.AllMinesSaveData) game.mineFactory.Create(mine);
    game.beeManager.Setup(save.BeeManagerSaveData);
    game.expeditionManager.Setup(save.ExpeditionManagerSaveData);
    // A second step for the bees, held back until the expeditions are restored as well.
    game.beeManager.SetupTasksOnLoad();
    game.hiveManager.Setup(save.HiveManagerSaveData);
    game.recipeManager.Setup();
    // The friends are created one by one before their manager is set up from the same record.
    for (const ForestFriendSaveData& saved : save.ForestFriendManagerSaveData.ForestFriendListSaveData)
        game.forestFriendFactory.Create(saved);
    game.forestFriendManager.Setup(save.ForestFriendManagerSaveData);
    game.overworldManager.Setup(save.OverworldManagerSaveData);
    game.milestoneManager.Setup(save.MilestoneManagerSaveData);
    game.gardenManager.RegisterInteractedTiles(garden.InteractedTiles);
    game.gardenManager.Setup(garden);
    game.audioController.Setup(save.AudioControllerSaveData);
    game.collectionUIInformation.Setup(save.CollectionUISaveData);
    game.tutorialManager.Setup(save.TutorialManagerSaveData);

    // Raised while _hasLoaded is still false: a listener that calls SaveState writes nothing, and
    // one that calls AddLoadListener subscribes instead of running its handler at once.
    _onLoadComplete.Raise();
    _hasLoaded = true;
}

void PlayerState::SaveState() {
    if (_hasLoaded) _services.saveManager.Save(GatherSaveData());
}

// Designated initializers must follow the order in which PlayerSaveData declares its fields, so
// this is not the order of LoadState. A new part needs a line in both.
PlayerSaveData PlayerState::GatherSaveData() const {
    const GlobalLogicInstaller& game = _services;
    return {
        .InventoryCategories = game.inventory.GetCopyOfAllItems(),
        .TimeManagerSaveData = game.timeManager.GetSaveData(),
        .GardenManagerSaveData = game.gardenManager.GetSaveData(),
        .HiveManagerSaveData = game.hiveManager.GetSaveData(),
        .OverworldManagerSaveData = game.overworldManager.GetSaveData(),
        .ForestFriendManagerSaveData = game.forestFriendManager.GetSaveData(),
        .MilestoneManagerSaveData = game.milestoneManager.GetSaveData(),
        .ExpeditionManagerSaveData = game.expeditionManager.GetSaveData(),
        .BeeManagerSaveData = game.beeManager.GetSaveData(),
        .EnergyManagerSaveData = game.energyManager.GetSaveData(),
        .CutsceneManagerSaveData = game.cutsceneManager.GetSaveData(),
        .HapticsFeedSaveData = game.hapticFeedbackManager.GetSaveData(),
        .TutorialManagerSaveData = game.tutorialManager.GetSaveData(),
        .AudioControllerSaveData = game.audioController.GetSaveData(),
        .CollectionUISaveData = game.collectionUIInformation.GetSaveData(),
        .ShouldGiveResetCompensation = _shouldGiveResetCompensation,
    };
}

void PlayerState::Restart() {
    GlobalLogicInstaller& game = _services;
    game.notificationManager.Restart();
    game.platformPermissionManager.Restart();
    game.hudManager.Restart();
    game.gardenManager.Restart();
    game.hiveManager.Restart();
    game.forestFriendManager.Restart();
    game.overworldManager.Restart();
    game.milestoneManager.Restart();
    game.expeditionManager.Restart();
    game.beeManager.Restart();
    // Energy drops its inventory listener here, before the inventory restarts below; otherwise a
    // change made there could start a new energy timer.
    game.energyManager.Restart();
    game.modalDialogManager.Restart();
    game.tutorialManager.Restart();
    game.audioController.Restart();
    game.collectionUIInformation.Restart();
    game.cutsceneManager.Restart();
    game.inventory.Restart();
    // From here on SaveState writes nothing until the next LoadState has gone through.
    _hasLoaded = false;
}

void PlayerState::CheckShouldGiveResetCompensation() {
    // The flag is cleared before the compensation is given, so it is given once, and a save made
    // during the call no longer carries the claim.
    if (std::exchange(_shouldGiveResetCompensation, false))
        _services.milestoneManager.DoResetDataCompensation();
}

void PlayerState::AddLoadListener(std::function<void()> loadHandler) {
    if (_hasLoaded) return loadHandler();
    // The subscription is kept for as long as this object lives, and Restart leaves it alone,
    // which is why the handler runs after later loads too. A handler that ran at once above is not
    // kept.
    _loadListeners.push_back(_onLoadComplete.Subscribe(std::move(loadHandler)));
}

}  // namespace Quillmere
