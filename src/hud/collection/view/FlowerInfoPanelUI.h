/*
 * Declares the component that a flower entry looks for once the detail scene has been added. Init
 * supplies the services and ReadFields the widgets, and both have to be done before Setup names
 * the flower and fills the page. The services are kept as bare pointers that the panel does not
 * own.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/widgets/GrowthState.h"

namespace Quillmere {

class CollectionUIInformation;
class CollectionUISubPanelSceneAssistant;
class DataStore;
class Inventory;
class ItemFeedbackViewManager;
class ViewContextManager;

// A flower's page in the collection book: its names, rarity, what it costs and yields, and how it grows. The
// first look at it pays a little experience.
class FlowerInfoPanelUI final : public Component {
public:
    static constexpr const char* SCENE_NAME = "FlowerInfoPanelUI";
    // Less than 1, so that seedlings look smaller than the grown flower, whose scale is left
    // alone.
    static constexpr float SEEDLING_SCALE = 0.8f;

    // CollectionSubPanelSceneInstaller provides the growth factory and the flights; the factory is
    // there only if the scene names a growth template.
    void Init(DataStore& dataStore, AssetLoader& assetLoader, GrowthState::Factory& growthStateFactory,
              ViewContextManager& viewContextManager, Inventory& inventory,
              CollectionUIInformation& collectionUIInformation,
              ItemFeedbackViewManager& itemFeedbackViewManager) {
        _dataStore = &dataStore;
        _assetLoader = &assetLoader;
        _growthStateFactory = &growthStateFactory;
        _viewContextManager = &viewContextManager;
        _inventory = &inventory;
        _collectionUIInformation = &collectionUIInformation;
        _itemFeedbackViewManager = &itemFeedbackViewManager;
    }

    // Call it before the flower is marked as viewed, or the first look does not pay.
    void Setup(const std::string& flowerID);
    void OnCloseRequested();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    Routine StartSequence();
    void ShowYields(const std::string& flowerID);
    // The count covers the seedlings only; the grown flower comes on top of it.
    void ShowGrowth(const std::string& flowerID, int seedlingPictures);

    Handle<Text> _flowerName, _scienceName, _flowerInfoText, _flowerRarityText;
    Handle<Image> _flowerSprite;
    Handle<Node> _flowerPlantedStat;
    Handle<Image> _sparkleRarity1, _sparkleRarity2;
    Handle<Text> _nurtureTimeText, _energyNeededToCollectText;
    Handle<Text> _itemAvailableTitleText;
    Handle<Image> _itemAvailableImage;
    Handle<Text> _itemAvailableText;
    Handle<Text> _rewardFromHarvestingText;
    Handle<Image> _rewardFromHarvestingImage;
    Handle<Node> _closeButton;
    Handle<Node> _flowerGrowthSpritesContentHolder;
    // One sprite for each rarity; Setup puts the matching one on both sparkle images.
    const Sprite* _commonSparkles = nullptr;
    const Sprite* _uncommonSparkles = nullptr;
    const Sprite* _rareSparkles = nullptr;
    const Sprite* _epicSparkles = nullptr;
    const Sprite* _legendarySparkles = nullptr;
    Handle<CollectionUISubPanelSceneAssistant> _panelSceneAssistant;

    DataStore* _dataStore = nullptr;
    AssetLoader* _assetLoader = nullptr;
    GrowthState::Factory* _growthStateFactory = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    Inventory* _inventory = nullptr;
    CollectionUIInformation* _collectionUIInformation = nullptr;
    ItemFeedbackViewManager* _itemFeedbackViewManager = nullptr;

    std::string _flowerID;
    // Set when Setup adds the experience and cleared when StartSequence shows it, with _flowerID
    // naming the flower it was paid for.
    bool _fakeXPAwarded = false;
};

}  // namespace Quillmere
