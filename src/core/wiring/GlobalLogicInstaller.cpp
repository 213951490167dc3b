#include "core/wiring/GlobalLogicInstaller.h"

namespace Quillmere {

GlobalLogicInstaller::GlobalLogicInstaller(Engine& engineToUse, const GlobalAssetInstaller& assets,
                                           GlobalFactoryInstaller& factories)
    : engine(engineToUse), config(assets), widgets(factories) {}

void GlobalLogicInstaller::InstallBindings(Scope& scope) {
    scope.BindAll(eventBus, sceneLoader, assetLoader, gameCore, saveManager, playerState, modalDialogManager,
                  hudManager, timeManager, dataStore, inventory, itemManager, beeManager, gardenManager,
                  hiveManager, recipeManager, forestFriendManager, overworldManager, overworldHandOff,
                  cutsceneManager, milestoneManager, expeditionManager, deviceManager, viewContextManager,
                  energyManager, mergeTableGridManager, analyticsManager, audioController,
                  hapticFeedbackManager, mergeTableHelper, tutorialManager, collectionUIInformation);
    scope.BindAll(timerFactory, flowerFactory, mineFactory, treeFactory, beeFactory, forestFriendFactory,
                  storyFactory, siteFactory, campaignFactory);
    scope.Bind(device.system);
}

void GlobalLogicInstaller::Initialize() {
    _restartRequests = eventBus.AddListener(GlobalEventType::RestartGame, [this] { gameCore.RestartGame(); });

    gameCore.Initialize();
    notificationManager.Initialize();
    analyticsManager.Initialize();
    facebookManager.Initialize();
    platformPermissionManager.Initialize();

    // The friends tick from the first frame on, before a save has loaded too: until their save is read there
    // are none, so the wait for a visit and the day's boons only begin, and the save's own dates replace
    // those.
    engine.AddTicker([this] { modalDialogManager.Tick(); });
    engine.AddTicker([this] { forestFriendManager.Tick(engine.Time().delta); });
}

}  // namespace Quillmere
