/*
 * Declares the guide panel for one item, along with the state used to send the player to where
 * that item is found. Init hands over the services. A portrait's click handler then adds the
 * guide's scene, finds this component under the scene root and calls Setup with the item's ID. The
 * private helpers fall into two groups: some fill the panel with pictures and sentences, the
 * others travel to a scene and pan the camera there. Item ID, location type, target scene and hive
 * location are kept in fields, which the public getters expose.
 */
#pragma once

#include "core/data/DataStore.h"
#include "core/items/ItemAmount.h"
#include "core/wiring/Forward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"
#include "shell/assets/Lookups.h"
#include "shell/widgets/ItemPortraitDisplay.h"

namespace Quillmere {

class ExpeditionManager;
class GameCore;
class GardenManager;
class GuideTooltipSceneAssistant;
class HiveManager;
class Inventory;
class OverworldManager;
class SceneLoader;

// Tells what an item is, where it comes from and what it is made of, and can take the player there: to the
// scene where it is found, with the camera over the spot.
class GuideTooltip final : public Component {
public:
    enum class LocationType {
        None = 0,
        OverworldBuilding = 1,
        ExpeditionSite = 2,
        HiveCraftingStation = 3,
        Garden = 4
    };
    // Numbered independently of LocationType, so never cast one to the other:
    // LocationType::HiveCraftingStation is 3, but 3 here is Garden.
    enum class SceneName { None = 0, Hive = 1, HiveWorkshop = 2, Garden = 3, Overworld = 4 };

    static constexpr const char* SCENE_NAME = "GuideTooltipScene";

    // Keeps the address of each service without owning it, so they must all outlive this
    // component. The pointers are null until this has run.
    void Init(AssetLoader& assetLoader, DataStore& dataStore, GameCore& gameCore,
              ItemPortraitDisplay::Factory& itemPortraitDisplayFactory, GardenManager& gardenManager,
              SceneLoader& sceneLoader, Inventory& inventory, HiveManager& hiveManager,
              ExpeditionManager& expeditionManager, OverworldManager& overworldManager,
              ItemBundleExpeditionLookup& itemBundleExpeditionLookup, AnalyticsManager& analyticsManager) {
        _assetLoader = &assetLoader;
        _dataStore = &dataStore;
        _gameCore = &gameCore;
        _itemPortraitDisplayFactory = &itemPortraitDisplayFactory;
        _gardenManager = &gardenManager;
        _sceneLoader = &sceneLoader;
        _inventory = &inventory;
        _hiveManager = &hiveManager;
        _expeditionManager = &expeditionManager;
        _overworldManager = &overworldManager;
        _itemBundleExpeditionLookup = &itemBundleExpeditionLookup;
        _analyticsManager = &analyticsManager;
    }

    void Setup(const std::string& itemID);
    void OnTravelButtonClick();
    void OnCloseRequested();

    bool GetShouldShowFooter() const;
    const std::string& ItemID() const { return _itemID; }
    SceneName TravelTarget() const { return _sceneName; }
    LocationType Location() const { return _locationType; }
    // Refers to the string held by this component, so copy it if it must outlast the tooltip.
    const std::string& HiveLocationToPan() const { return _hiveLocationToPan; }
    // Asks the node itself, as no separate flag is kept; SetFooterShown switches the same node.
    // The handle must be bound before either is called.
    bool IsFooterShown() const { return _footerTransform->IsActive(); }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void ShowStandardPanel();
    void ShowFlowerPanel();
    void ShowItemPanel();
    std::optional<std::string> PopulateGetDescription();
    // An empty optional can say that there is no sentence, which is distinct from a sentence with
    // no text.
    std::optional<std::string> SentenceFor(const std::string& sourceID);
    std::optional<std::string> FallbackSentence();
    void PopulateImagesForCraftingPanel(const std::optional<std::string>& sourceID);
    void SetLocationIDImage();
    bool GetLocationToPan(glm::vec2& position) const;
    void TravelToScene();
    // Takes the target by value so that the routine has its own copy while it waits; ArriveIn only
    // borrows the string.
    Routine ArriveAfterNavigation(std::string target);
    void ArriveIn(const std::string& target);
    Routine Pan(glm::vec2 point);
    void EndTravelWithoutPan();
    // The hive and its workshop are separate scenes but count alike here.
    bool IsHiveTarget() const {
        return _sceneName == SceneName::Hive || _sceneName == SceneName::HiveWorkshop;
    }
    bool IsSiteHeld(const std::string& siteID) const;
    void ShowSprite(Handle<Image> image, const Sprite* sprite);
    void SetFooterShown(bool shown) { _footerTransform->SetActive(shown); }

    Handle<Text> _itemTitleText;
    Handle<Image> _locationImage;
    Handle<Text> _useDescriptionText;
    Handle<Image> _itemImage;
    Handle<Node> _craftingPanelItemHolder;
    Handle<GuideTooltipSceneAssistant> _uiSceneAssistant;
    Handle<Node> _guideTooltipPanel;
    Handle<Node> _footerTransform;
    Handle<Node> _closeButton;

    AssetLoader* _assetLoader = nullptr;
    DataStore* _dataStore = nullptr;
    GameCore* _gameCore = nullptr;
    ItemPortraitDisplay::Factory* _itemPortraitDisplayFactory = nullptr;
    GardenManager* _gardenManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    Inventory* _inventory = nullptr;
    HiveManager* _hiveManager = nullptr;
    ExpeditionManager* _expeditionManager = nullptr;
    OverworldManager* _overworldManager = nullptr;
    ItemBundleExpeditionLookup* _itemBundleExpeditionLookup = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;

    std::string _itemID;
    std::vector<std::string> _sourceIDs;
    // Unset is a state of its own for this and the scene ID, so test for a value before reading
    // either.
    std::optional<std::string> _locationID;
    std::optional<std::string> _sceneID;
    DataStore::BasicDataDetails _dataDetails;
    std::string _hiveLocationToPan;
    ItemCollection _craftingPanelItems;
    LocationType _locationType = LocationType::None;
    SceneName _sceneName = SceneName::None;
};

}  // namespace Quillmere
