/*
 * Declares the component behind the collection book's scene, with a bee page split into three
 * holders by job and a flower page with one. Init hands over the managers and the two entry
 * factories as references and keeps them as bare pointers, so their owners have to outlive the
 * panel. The tabs and nodes are held through handles instead, as they belong to the scene.
 */
#pragma once

#include "hud/collection/view/CollectionTab.h"
#include "hud/collection/view/PanelButtonFlower.h"

namespace Quillmere {

class CollectionUISceneAssistant;
class CutsceneManager;
class DataStore;
class GardenManager;

// The collection book: the colony's bees by job on one tab, and every flower of the game on the other.
class CollectionPanelUI final : public Component {
public:
    static constexpr const char* SCENE_NAME = "CollectionUI";

    // Stores addresses and calls none of the services, so it does not depend on the state they are
    // in. All nine pointers are null until it has run.
    void Init(BeeManager& beeManager, GardenManager& gardenManager, DataStore& dataStore,
              SceneLoader& sceneLoader, PanelButtonBee::Factory& beeEntryFactory,
              PanelButtonFlower::Factory& flowerEntryFactory, GameCore& gameCore,
              CutsceneManager& cutsceneManager, CollectionUIInformation& collectionUIInformation) {
        _beeManager = &beeManager;
        _gardenManager = &gardenManager;
        _dataStore = &dataStore;
        _sceneLoader = &sceneLoader;
        _beeEntryFactory = &beeEntryFactory;
        _flowerEntryFactory = &flowerEntryFactory;
        _gameCore = &gameCore;
        _cutsceneManager = &cutsceneManager;
        _collectionUIInformation = &collectionUIInformation;
    }

    // Takes the argument that CollectionTab::OnTabSelected raises, so its signature has to stay in
    // step with that event.
    void SwitchTabs(CollectionTab* tab);
    void UpdateTabAttentionBadges();
    void OnCloseRequested();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void HandleGameLoaded();
    void BuildBeePage();
    void BuildFlowerPage();
    void HandleSceneAddedOrRemoved(const std::string& sceneName, bool isAdded);

    Handle<Node> _beePanel, _flowerPanel;
    Handle<Node> _closeButton;
    Handle<CollectionUISceneAssistant> _collectionUISceneAssistant;
    Handle<BeeCollectionTab> _beeTab;
    Handle<FlowerCollectionTab> _flowerTab;
    Handle<Node> _gardenerBeesContentHolder, _explorerBeesContentHolder, _crafterBeesContentHolder,
        _flowersContentHolder;
    // Held as the base type, so that the bee tab and the flower tab, which are different classes,
    // fit in one list beside a node each.
    std::vector<std::pair<Handle<CollectionTab>, Handle<Node>>> _collectionTabs;

    BeeManager* _beeManager = nullptr;
    GardenManager* _gardenManager = nullptr;
    DataStore* _dataStore = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    PanelButtonBee::Factory* _beeEntryFactory = nullptr;
    PanelButtonFlower::Factory* _flowerEntryFactory = nullptr;
    GameCore* _gameCore = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    CollectionUIInformation* _collectionUIInformation = nullptr;
};

}  // namespace Quillmere
