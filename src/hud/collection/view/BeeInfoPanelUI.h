/*
 * Declares the bee page, a component that gets its managers through Init, its scene objects
 * through ReadFields and its bee through Setup. Setup relies on the first two, and everything that
 * changes with rank is redone by Rebuild. The page keeps handles to its chore rows so that it can
 * remove them and their view contexts before making new ones.
 */
#pragma once

#include "hud/collection/view/ChoreElement.h"

namespace Quillmere {

class CollectionUIInformation;
class CollectionUISubPanelSceneAssistant;
class DataStore;
class Inventory;
class ItemFeedbackViewManager;
class ViewContextManager;

// A bee's page in the collection book: who she is, her rank and the chores that lead to the next. The first
// look at her pays a little experience.
class BeeInfoPanelUI final : public Component {
public:
    static constexpr const char* SCENE_NAME = "BeeInfoPanelUI";

    // The page keeps plain pointers to these objects and does not own them, so they must outlive
    // it.
    void Init(DataStore& dataStore, AssetLoader& assetLoader, BeeManager& beeManager,
              ViewContextManager& viewContextManager, ChoreElement::Factory& choreElementFactory,
              CollectionUIInformation& collectionUIInformation, Inventory& inventory,
              ItemFeedbackViewManager& itemFeedbackViewManager) {
        _dataStore = &dataStore;
        _assetLoader = &assetLoader;
        _beeManager = &beeManager;
        _viewContextManager = &viewContextManager;
        _choreElementFactory = &choreElementFactory;
        _collectionUIInformation = &collectionUIInformation;
        _inventory = &inventory;
        _itemFeedbackViewManager = &itemFeedbackViewManager;
    }

    // Throws InvalidOperationError if the data store has no bee with this ID.
    void Setup(const std::string& beeID);
    void OnCloseRequested();
    // The list is emptied and refilled on each rank-up, so don't hold on to its elements across
    // one.
    const std::vector<Handle<ChoreElement>>& ChoreRows() const { return _choreElementList; }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    Routine StartSequence();
    void Rebuild();
    void BuildBeeChorePanel();
    void BuildBeeRankPanel();
    void WriteRankTitle();
    void ShowNewRankBadge(const std::string& beeID);
    void DestroyChoreRows();
    const Bee* CurrentBee() const;

    Handle<Text> _beeName;
    Handle<Image> _beeSprite;
    Handle<Text> _beeInfoText;
    Handle<Text> _beeRankText;
    Handle<Node> _closeButton;
    Handle<Node> _choresContentHolder;
    // Read as an optional field, unlike its neighbours, so it may be empty.
    Handle<Node> _beeRankSash;
    // In rank order, with the badge of rank 1 at index 0.
    std::vector<Handle<Image>> _rankImages;
    Handle<CollectionUISubPanelSceneAssistant> _panelSceneAssistant;

    DataStore* _dataStore = nullptr;
    AssetLoader* _assetLoader = nullptr;
    BeeManager* _beeManager = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    ChoreElement::Factory* _choreElementFactory = nullptr;
    CollectionUIInformation* _collectionUIInformation = nullptr;
    Inventory* _inventory = nullptr;
    ItemFeedbackViewManager* _itemFeedbackViewManager = nullptr;

    std::vector<Handle<ChoreElement>> _choreElementList;
    std::string _beeID;
    // Set when Setup pays the first-look reward and cleared when the feedback is shown.
    bool _fakeXPAwarded = false;
};

}  // namespace Quillmere
