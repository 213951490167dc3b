/*
 * Builds the graph of services and factories through member initialisers, so the order of
 * declaration is the order of construction and, reversed, of destruction. The constructor sets
 * only the engine, the configuration and the widget factories; the rest build on those three and
 * on each other. InstallBindings then offers services and factories to a scope, and Initialize
 * listens for restart requests, starts the services that have work to begin and adds the per-frame
 * ticks. Game calls the two in that order.
 */
#pragma once

#include "core/data/DataLoader.h"
#include "core/data/DataStore.h"
#include "core/items/ItemManager.h"
#include "core/lifecycle/ErrorHandler.h"
#include "core/lifecycle/EventBus.h"
#include "core/lifecycle/GameCore.h"
#include "core/lifecycle/PlayerState.h"
#include "core/progress/EnergyManager.h"
#include "core/progress/MilestoneManager.h"
#include "core/save/SaveManager.h"
#include "core/time/TimeManager.h"
#include "core/wiring/GlobalAssetInstaller.h"
#include "core/wiring/GlobalFactoryInstaller.h"
#include "engine/Engine.h"
#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"
#include "garden/plants/Flower.h"
#include "garden/plants/Mine.h"
#include "garden/plants/Tree.h"
#include "hive/bundles/HiveManager.h"
#include "hive/crafting/RecipeManager.h"
#include "hive/merge/MergeTableGridManager.h"
#include "hive/merge/MergeTableHelper.h"
#include "hud/collection/CollectionUIInformation.h"
#include "shell/assets/AssetLoader.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/DeviceManager.h"
#include "shell/device/FacebookManager.h"
#include "shell/device/NotificationManager.h"
#include "shell/device/PlatformPermissionManager.h"
#include "shell/device/ReviewPromptManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "story/tutorial/TutorialServices.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/friends/ForestFriendManager.h"
#include "world/overworld/OverworldHandOff.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {

// Every service, one of each for the application's life, and the factories of the objects that saves hold.
//
// Services refer to each other in circles, so many are handed one that is constructed further down. That is
// sound as long as constructors only keep the references; work begins in Initialize or Setup.
struct GlobalLogicInstaller {
    // The constructor fills these three. They are kept as references, so the engine, the
    // configuration and the widget factories have to outlive this object.
    Engine& engine;
    const GlobalAssetInstaller& config;
    GlobalFactoryInstaller& widgets;
    // A service may be handed on before it is constructed, but a reference member has to be bound
    // before it is read. Expressions such as device.storage read it at once, so device and log
    // stay above the services.
    const Platform& device = engine.GetPlatform();
    Log& log = engine.GetLog();

    EventBus eventBus;
    // Whatever is handed this loader stands below it, so it is destroyed after all of them.
    SceneLoader sceneLoader{config.sceneCollection, engine.Scenes(), engine.Time()};
    // AssetLoader and AudioController get the engine's generator for effects, while saves, plants,
    // hives and expeditions get device.random. Choose between the two when adding a service.
    AssetLoader assetLoader{engine.Assets(), dataStore, engine.EffectsRandom(), log};
    // Most of what it takes, down to timerFactory near the end, does not exist yet when its
    // constructor runs.
    GameCore gameCore{sceneLoader,  playerState,     modalDialogManager, dataLoader,      timeManager,
                      timerFactory, cutsceneManager, analyticsManager,   engine.Scenes(), log};
    // The first folder is the one written to; the second is only read.
    SaveManager saveManager{device.storage, device.assets, device.random, device.vibrator, log};
    // Takes the whole installer, and so can reach members that are not constructed yet. It must
    // not touch them before construction is over.
    PlayerState playerState{*this};
    ModalDialogManager modalDialogManager{sceneLoader, cutsceneManager, widgets.inputBlocker,
                                          hudManager,  engine.Scenes(), engine.Routines(),
                                          log};
    HudManager hudManager{sceneLoader, log};
    ErrorHandler errorHandler{gameCore, modalDialogManager, analyticsManager, log};
    TimeManager timeManager{device.clock};
    DataStore dataStore;
    DataLoader dataLoader{dataStore, config.beeActionsDurations, engine.Assets(), log};
    Inventory inventory;
    ItemManager itemManager{inventory};
    // Circular with beeFactory, which is handed this manager in turn, so neither order of
    // declaration would give both a finished partner.
    BeeManager beeManager{expeditionManager,  gardenManager, inventory,        itemManager, cutsceneManager,
                          modalDialogManager, dataStore,     analyticsManager, beeFactory};
    GardenManager gardenManager;
    HiveManager hiveManager{timeManager,
                            dataStore,
                            inventory,
                            recipeManager,
                            milestoneManager,
                            mergeTableGridManager,
                            analyticsManager,
                            cutsceneManager,
                            sceneLoader,
                            device.random,
                            log};
    RecipeManager recipeManager{dataStore, inventory, analyticsManager, milestoneManager, beeManager, log};
    ForestFriendManager forestFriendManager{dataStore,        inventory,         modalDialogManager,
                                            timeManager,      cutsceneManager,   analyticsManager,
                                            milestoneManager, expeditionManager, device.random};
    OverworldManager overworldManager{dataStore,
                                      inventory,
                                      cutsceneManager,
                                      modalDialogManager,
                                      analyticsManager,
                                      campaignFactory,
                                      forestFriendFactory,
                                      siteFactory,
                                      recipeManager,
                                      gameCore,
                                      log};
    CutsceneManager cutsceneManager{sceneLoader, config.sceneCollection, hudManager, engine.Routines(), log};
    OverworldHandOff overworldHandOff{
        gameCore, overworldManager, modalDialogManager, sceneLoader, cutsceneManager, dataStore, log};
    MilestoneManager milestoneManager{dataStore,       inventory,         modalDialogManager,
                                      cutsceneManager, analyticsManager,  reviewPromptManager,
                                      itemManager,     expeditionManager, log};
    ExpeditionManager expeditionManager{siteFactory, campaignFactory, storyFactory, sceneLoader,
                                        engine.Scenes()};
    DeviceManager deviceManager{engine.GetScreen(), device.system};
    ViewContextManager viewContextManager{engine.GetRenderer()};
    // timerFactory is constructed further down, so no timer can be made in this constructor.
    EnergyManager energyManager{config.energyTuning, inventory, timerFactory, milestoneManager, gameCore};
    // Needs hiveManager, which needs it in turn; mergeTableHelper is constructed only later.
    MergeTableGridManager mergeTableGridManager{
        itemManager,      mergeTableHelper, hapticFeedbackManager, hiveManager,
        analyticsManager, beeManager,       device.random,         log};
    // Takes both clocks. timeManager includes the skipped time and device.clock does not, so the
    // two can lie up to 1,000 years apart.
    NotificationManager notificationManager{gameCore,    expeditionManager,   hiveManager,
                                            inventory,   config.energyTuning, energyManager,
                                            timeManager, device.clock,        device.notifier};
    AnalyticsManager analyticsManager{device.telemetry, engine.Routines(), log};
    ReviewPromptManager reviewPromptManager{modalDialogManager, analyticsManager, config.webPages,
                                            device.system, engine.Routines()};
    AudioController audioController{engine.Mixer(), sceneLoader, cutsceneManager, engine.EffectsRandom(),
                                    log};
    HapticFeedbackManager hapticFeedbackManager{device.vibrator, config.hapticFeedbackSounds};
    MergeTableHelper mergeTableHelper{dataStore};
    // tutorialServices is filled at the end of the list and is handed this manager too, so it may
    // be read only after construction.
    TutorialManager tutorialManager{tutorialServices, modalDialogManager};
    FacebookManager facebookManager{device.social};
    CollectionUIInformation collectionUIInformation{beeManager, gardenManager};
    PlatformPermissionManager platformPermissionManager{milestoneManager, gameCore, device.system};

    // Each timer keeps references to gameCore and timeManager, so it has to be gone before they
    // are destroyed.
    Timer::Factory timerFactory{gameCore, timeManager, log};
    // One bundle serves the factories for flowers, mines and trees. Its values are matched by
    // position, so their order here has to follow its declaration.
    GardenServices gardenServices{dataStore, inventory, itemManager, beeManager, gardenManager, timerFactory};
    Flower::Factory flowerFactory{gardenServices, device.random};
    Mine::Factory mineFactory{gardenServices, device.random};
    Tree::Factory treeFactory{gardenServices, device.random};
    Bee::Factory beeFactory{beeManager, dataStore};
    ForestFriend::Factory forestFriendFactory{forestFriendManager, dataStore};
    // Shared by the three factories below, so a service that one of them needs is added here for
    // all.
    ExpeditionServices expeditionServices{
        dataStore,        inventory,       itemManager,      beeManager,   expeditionManager,
        overworldManager, cutsceneManager, analyticsManager, timerFactory, device.random};
    ExpeditionStory::Factory storyFactory{expeditionServices};
    ExpeditionSite::Factory siteFactory{expeditionServices};
    ExpeditionCampaign::Factory campaignFactory{expeditionServices};
    TutorialServices tutorialServices{gardenManager,    beeManager,        milestoneManager,
                                      sceneLoader,      hiveManager,       mergeTableGridManager,
                                      inventory,        expeditionManager, cutsceneManager,
                                      analyticsManager, tutorialManager};

    GlobalLogicInstaller(Engine& engineToUse, const GlobalAssetInstaller& assets,
                         GlobalFactoryInstaller& factories);

    // Must run before Initialize. Not every member is bound: dataLoader, errorHandler,
    // notificationManager and reviewPromptManager, for instance, are not offered to the scope.
    void InstallBindings(Scope& scope);
    // The initialise hooks and the per-frame ticks, each in their order. The first of them starts the game.
    void Initialize();

private:
    // Holds the listener for RestartGame. Declared last, it is destroyed first, while eventBus and
    // the gameCore that its lambda calls still exist.
    Subscription _restartRequests;
};

}  // namespace Quillmere
