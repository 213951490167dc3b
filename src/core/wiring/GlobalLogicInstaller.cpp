#include "core/wiring/GlobalLogicInstaller.h"

namespace Quillmere {

GlobalLogicInstaller::GlobalLogicInstaller(Engine& engineToUse, const GlobalAssetInstaller& assets,
                                           GlobalFactoryInstaller& factories)
    : engine(engineToUse), config(assets), widgets(factories) {}

void GlobalLogicInstaller::InstallBindings(Scope& scope) {
    scope.BindAll(eventBus, sceneLoader, assetLoader, gameCore, saveManager, playerState, modalDialogManager,
                  hudManager, timeManager, dataStore, inventory, itemManager, beeManager, gardenManager,
                  cutsceneManager, milestoneManager, deviceManager, viewContextManager, energyManager,
                  analyticsManager, audioController, hapticFeedbackManager);
    scope.BindAll(timerFactory, flowerFactory, mineFactory, treeFactory, beeFactory, device.system);
    scope.BindAll(overworldManager, expeditionManager, storyFactory, siteFactory, campaignFactory);
}

void GlobalLogicInstaller::Initialize() {
    _restartRequests = eventBus.AddListener(GlobalEventType::RestartGame, [this] { gameCore.RestartGame(); });

    gameCore.Initialize();
    analyticsManager.Initialize();
    facebookManager.Initialize();

    engine.AddTicker([this] { modalDialogManager.Tick(); });
}

}  // namespace Quillmere
