/*
 * Fills a card that tells where an item comes from, and takes the player there. Setup looks the
 * item up, picks a panel by category and settles on a scene, a location and a footer with the
 * travel button. While choosing the sentence for an item it may redirect scene and location, which
 * the pictures, the footer and the travel then use. Travelling hides the card but keeps it alive
 * until the target scene is reached and any pan is over; then it clears the managers' travel flags
 * and closes.
 */
#include "shell/widgets/GuideTooltip.h"

#include "core/items/Inventory.h"
#include "core/items/InventoryCategoryType.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "garden/grid/GardenManager.h"
#include "garden/plants/Flower.h"
#include "hive/bundles/HiveManager.h"
#include "shell/camera/CameraController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/scenes/GuideTooltipSceneAssistant.h"
#include "shell/scenes/SceneCollection.h"
#include "shell/scenes/SceneLoader.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/expeditions/ExpeditionSite.h"
#include "world/overworld/OverworldManager.h"
#include "world/overworld/view/OverworldLocationView.h"
#include "world/overworld/view/OverworldView.h"

namespace Quillmere {
namespace {

namespace Category = InventoryCategoryType;

// The spellings that an item's SceneID is compared with; Setup turns them into a SceneName.
constexpr const char* SCENE_ID_HIVE = "HIVE";
constexpr const char* SCENE_ID_HIVEWORKSHOP = "HIVEWORKSHOP";
constexpr const char* SCENE_ID_OVERWORLD = "OVERWORLD";
constexpr const char* SCENE_ID_GARDEN = "GARDEN";
constexpr const char* GARDEN_SHOP_ID = "BUILDING_GARDENSHOP";
constexpr const char* GARDEN_ICON = "Assets/Sprites/UI/HUD/Navigation Panel/NavigationIcon_Garden.png";
constexpr const char* HIVE_ICON = "Assets/Sprites/UI/HUD/Navigation Panel/NavigationIcon_Hive.png";
// Later progress of an expedition site keeps showing this picture.
constexpr int HIGHEST_SITE_PICTURE = 3;
constexpr glm::vec2 PORTRAIT_SCALE{1.1f, 1.1f};
constexpr float PORTRAIT_IMAGE_SHIFT = 20;  // units to the right, for bundles and flowers

// An absent value matches nothing, so callers need not test the optional first.
bool Is(const std::optional<std::string>& value, std::string_view wanted) {
    return value && *value == wanted;
}

}  // namespace

void GuideTooltip::ReadFields(Fields& fields) {
    fields.Require("itemTitleText", _itemTitleText);
    fields.Require("locationImage", _locationImage);
    fields.Require("useDescriptionText", _useDescriptionText);
    fields.Require("itemImage", _itemImage);
    fields.Require("craftingPanelItemHolder", _craftingPanelItemHolder);
    fields.Require("uiSceneAssistant", _uiSceneAssistant);
    fields.Require("guideTooltipPanel", _guideTooltipPanel);
    fields.Require("footerTransform", _footerTransform);
    fields.Require("closeButton", _closeButton);
    fields.Offer("OnTravelButtonClick", this, &GuideTooltip::OnTravelButtonClick);
    fields.Offer("OnCloseRequested", this, &GuideTooltip::OnCloseRequested);
}

void GuideTooltip::OnCreate() {
    // Both images stay disabled until ShowSprite has a sprite for them, so no blank picture shows
    // while loading.
    _itemImage->SetEnabled(false);
    _locationImage->SetEnabled(false);
}

// The portrait that asked for the guide may have gone before the guide arrived, and then nobody sets it
// up: an empty card whose travel button leads nowhere. It closes instead.
void GuideTooltip::Start() {
    if (_itemID.empty()) OnCloseRequested();
}

// Opening the guide of a map item already keeps the map from panning on its own, so that the guide's own pan
// comes alone. A guide that goes without having panned gives that back, or every later visit to the map would
// miss its pan to a fog expedition.
void GuideTooltip::OnDestroy() {
    if (_sceneName == SceneName::Overworld) _overworldManager->SceneChangeViaTooltip = false;
}

void GuideTooltip::ShowSprite(Handle<Image> image, const Sprite* sprite) {
    // A load may finish after the card has been closed, and then there is no image left to touch.
    if (GetNode().IsDying() || !image) return;
    image->SetSprite(sprite);
    image->SetEnabled(true);
}

// Expects to run once per card. The panel comes first and the scene name last, because
// ShowItemPanel fills _sceneID and SentenceFor may still redirect it.
void GuideTooltip::Setup(const std::string& itemID) {
    _itemID = itemID;
    _dataDetails = _dataStore->GetBasicDataDetailsForID(itemID);
    _analyticsManager->LogEvent("GuideTooltipOpened", {{"ItemID", itemID}});

    const std::string category = _dataDetails.Catagory.value_or("");
    if (category == Category::Flower) {
        ShowFlowerPanel();
    } else if (category == Category::ItemBundle) {
        ShowStandardPanel();
        if (const std::optional<std::string> siteID = _itemBundleExpeditionLookup->GetEntry(itemID)) {
            if (const ExpeditionSiteData* site = _dataStore->ExpeditionSiteData().TryGet(*siteID)) {
                // Replaces the text that ShowStandardPanel has just set, with the site in place of
                // GetDescription. A bundle without a known site keeps the standard text.
                _useDescriptionText->SetText(_dataDetails.UseDescription + "\nEarn from " + site->Name +
                                             " Expedition Site.");
            }
        }
    } else if (category == Category::Item) {
        ShowItemPanel();
    } else {
        ShowStandardPanel();
    }

    // Derived from the final _sceneID, so this overrides whatever SentenceFor put in _sceneName.
    // An absent or unknown ID gives None, for which TravelToScene throws.
    if (Is(_sceneID, SCENE_ID_HIVE)) {
        _sceneName = SceneName::Hive;
    } else if (Is(_sceneID, SCENE_ID_HIVEWORKSHOP)) {
        _sceneName = SceneName::HiveWorkshop;
    } else if (Is(_sceneID, SCENE_ID_GARDEN)) {
        _sceneName = SceneName::Garden;
    } else if (Is(_sceneID, SCENE_ID_OVERWORLD)) {
        _sceneName = SceneName::Overworld;
        _overworldManager->SceneChangeViaTooltip = true;
    } else {
        _sceneName = SceneName::None;
    }
    // A hive that is not mended yet has no way back out of it.
    if (IsHiveTarget() && !_hiveManager->IsHiveUnlocked()) SetFooterShown(false);
}

void GuideTooltip::ShowStandardPanel() {
    _itemTitleText->SetText(_dataDetails.Name);
    _useDescriptionText->SetText(_dataDetails.UseDescription + "\n" + _dataDetails.GetDescription);
    SetFooterShown(false);
    _assetLoader->GetBasicIconSpriteForIDAsync(
        _itemID, Bind([this](const Sprite* sprite) { ShowSprite(_itemImage, sprite); }));
}

void GuideTooltip::ShowFlowerPanel() {
    // An undiscovered flower gives away neither its name nor its seed picture; the picture of the
    // unknown flower stands in.
    const bool isDiscovered = _gardenManager->GetIsFlowerDiscovered(_itemID);
    if (isDiscovered) {
        _itemTitleText->SetText(_dataDetails.Name);
        _useDescriptionText->SetText(_dataDetails.UseDescription + "\n" + _dataDetails.GetDescription);
    } else {
        _itemTitleText->SetText("Unknown Flower");
        _useDescriptionText->SetText(
            "Discover flower to find out more information.\nDiscover flower to find out more information.");
    }
    _assetLoader->LoadSeedSpriteAsync(isDiscovered ? _itemID : FlowerData::FLOWER_UNKNOWN_ID,
                                      Bind([this](const Sprite* sprite) { ShowSprite(_itemImage, sprite); }));
    SetFooterShown(false);
}

// The item's fields are copied before anything else, since the helpers read them and may change
// them. The description comes before the pictures: it picks the source shown in the crafting panel
// and can move the location to the garden shop.
void GuideTooltip::ShowItemPanel() {
    const ItemData* item = _dataStore->ItemData().TryGet(_itemID);
    if (!item) throw InvalidOperationError("ItemData should for {} should not be null.", _itemID);
    _itemTitleText->SetText(item->Name);
    _useDescriptionText->SetText(item->UseDescription);
    _sceneID = item->SceneID;
    _sourceIDs = item->SourceIDs;
    _locationID = item->LocationID;
    _assetLoader->LoadItemSpriteAsync(_itemID,
                                      Bind([this](const Sprite* sprite) { ShowSprite(_itemImage, sprite); }));
    const std::optional<std::string> sourceID = PopulateGetDescription();
    PopulateImagesForCraftingPanel(sourceID);
    SetLocationIDImage();
}

// Takes the first source that yields a sentence and returns its ID for the crafting panel. The
// fallback is tried before the next source, so with two sources and an expedition site as
// location, a first source without a sentence still wins and the second is never looked at.
std::optional<std::string> GuideTooltip::PopulateGetDescription() {
    for (const std::string& sourceID : _sourceIDs) {
        std::optional<std::string> sentence = SentenceFor(sourceID);
        if (!sentence || sentence->empty()) sentence = FallbackSentence();
        if (!sentence || sentence->empty()) continue;
        _useDescriptionText->SetText(_dataDetails.UseDescription + "\n" + *sentence);
        return sourceID;
    }
    // With no usable source the item's own description is shown, and the empty result makes
    // PopulateImagesForCraftingPanel hide the footer.
    _useDescriptionText->SetText(_dataDetails.UseDescription + "\n" + _dataDetails.GetDescription);
    return std::nullopt;
}

// Does more than choose words: depending on the source it also sets scene, location and hive pan
// target, or hides the footer. An empty result hands over to FallbackSentence.
std::optional<std::string> GuideTooltip::SentenceFor(const std::string& sourceID) {
    const std::string category = _dataStore->GetBasicDataDetailsForID(sourceID).Catagory.value_or("");
    if (category == Category::Recipe) {
        if (!_locationID || _locationID->empty()) return std::nullopt;
        if (Is(_sceneID, SCENE_ID_OVERWORLD)) {
            const OverworldBuildingData* building = _dataStore->OverworldBuildingData().TryGet(*_locationID);
            if (!building) return std::nullopt;
            // A rebuilt building is named and an undiscovered one hides the footer. One that is
            // discovered but not rebuilt keeps the travel button, so that the player can go and
            // rebuild it.
            if (_overworldManager->IsBuildingRebuilt(*_locationID))
                return "Craft at the " + building->Name + ".";
            if (!_overworldManager->IsBuildingDiscovered(*_locationID)) {
                SetFooterShown(false);
                return "Keep playing the game to unlock this location to craft this item!";
            }
            return "Rebuild this building to craft this item.";
        }
        if (Is(_sceneID, SCENE_ID_HIVE)) {
            // Handed to the hive manager in ArriveIn, which lets the hive do its own pan.
            _hiveLocationToPan = "RESEARCH";
            return "Craft in at the Research Station in the Hive";
        }
        if (Is(_sceneID, SCENE_ID_HIVEWORKSHOP)) {
            _hiveLocationToPan = "RESEARCH";
            return "Craft at the crafting station in the Hive Workshop";
        }
        return std::nullopt;
    }
    if (category == Category::ItemBundle) {
        std::optional<std::string> sentence;
        for (const ProcessedItemBundleData& queued : _hiveManager->ProcessedItemBundleDataList()) {
            if (queued.BundleID != sourceID) continue;
            sentence = "Open Item Bundles in the Hive to collect.";
            _sceneID = SCENE_ID_HIVE;
            _sceneName = SceneName::Hive;
            _hiveLocationToPan = "MERGE";
            // One match is enough, as further copies of the same bundle would set the same values.
            break;
        }
        // Checked last, so it wins: a bundle that is both queued and in the honey collector gets
        // the honey sentence and pans to HONEY, not MERGE.
        if (_hiveManager->HoneyProcessedItemBundleData().BundleID == sourceID) {
            sentence = "Get from the Honey Collector in the Hive.";
            _hiveLocationToPan = "HONEY";
        }
        return sentence;
    }
    if (category == Category::Flower) {
        if (!_gardenManager->GetIsFlowerDiscovered(sourceID)) {
            SetFooterShown(false);
            return "Discover this flower for more information.";
        }
        // Entries without a flower are skipped by the null test.
        const bool isPlanted = std::ranges::any_of(_gardenManager->AllFlowers(), [&](const auto& entry) {
            return entry.second && entry.second->ItemID() == sourceID;
        });
        // Either case leads to the garden, and a planted flower decides the sentence even if more
        // of its kind are in the inventory.
        if (isPlanted || _inventory->HasAny(sourceID)) {
            _sceneID = SCENE_ID_GARDEN;
            _sceneName = SceneName::Garden;
            return isPlanted ? "Harvest item in the Garden."
                             : "Plant seedling in the Garden to harvest this item.";
        }
        // Neither planted nor owned, so the card is turned towards the shop. Replacing _locationID
        // makes the footer check, the location picture and the pan all work with the shop instead
        // of the item's own location.
        _locationID = GARDEN_SHOP_ID;
        _sceneID = SCENE_ID_OVERWORLD;
        _sceneName = SceneName::Overworld;
        SetFooterShown(true);
        return "Buy this Flower from the GardenShop in the Overworld.";
    }
    return std::nullopt;
}

// Speaks only for locations that are expedition sites; for a building or an unknown ID the caller
// goes on to the next source.
std::optional<std::string> GuideTooltip::FallbackSentence() {
    if (!_locationID) return std::nullopt;
    const ExpeditionSiteData* site = _dataStore->ExpeditionSiteData().TryGet(*_locationID);
    if (!site) return std::nullopt;
    if (IsSiteHeld(*_locationID)) return "Send Bees to the " + site->Name + " to earn more.";
    SetFooterShown(false);
    return "Keep playing to unlock more Expedition Sites to get more.";
}

// Has to hold before a site is fetched with at, which would fail on a missing ID.
bool GuideTooltip::IsSiteHeld(const std::string& siteID) const {
    return _expeditionManager->ExpeditionSites().contains(siteID);
}

// Answers only whether the footer may stay. The caller acts on false alone, so a true for an
// undiscovered building does not bring back a footer that SentenceFor has hidden.
bool GuideTooltip::GetShouldShowFooter() const {
    if (_sourceIDs.empty()) return false;
    // Without a location, a scene is enough to travel to.
    if (!_locationID || _locationID->empty()) return _sceneID.has_value() && !_sceneID->empty();
    if (_dataStore->OverworldBuildingData().Contains(*_locationID) &&
        _overworldManager->IsBuildingDiscovered(*_locationID))
        return true;
    // A held site counts only once it is discovered.
    if (_dataStore->ExpeditionSiteData().Contains(*_locationID) && IsSiteHeld(*_locationID))
        return _expeditionManager->ExpeditionSites().at(*_locationID)->IsDiscovered();
    return true;
}

void GuideTooltip::PopulateImagesForCraftingPanel(const std::optional<std::string>& sourceID) {
    if (!sourceID || !GetShouldShowFooter()) return SetFooterShown(false);
    _craftingPanelItemHolder->DestroyAllChildren();
    const bool isBundleOrFlower =
        _dataStore->ItemBundleData().Contains(*sourceID) || _dataStore->FlowerData().Contains(*sourceID);
    // A recipe shows its costs, so one that takes two kinds of item gives two portraits. A bundle
    // or flower shows itself once, and another kind of source adds nothing.
    if (const RecipeData* recipe = _dataStore->RecipeData().TryGet(*sourceID)) {
        _craftingPanelItems.insert(_craftingPanelItems.end(), recipe->Cost.begin(), recipe->Cost.end());
    } else if (isBundleOrFlower) {
        _craftingPanelItems.push_back({*sourceID, 1});
    }
    for (const ItemAmount& entry : _craftingPanelItems) {
        // Plain items show the amount owned over the amount needed. Bundles and flowers show no
        // amount, have their picture shifted and have interaction turned off.
        const bool isPlain = !_dataStore->ItemBundleData().Contains(entry.ItemID) &&
                             !_dataStore->FlowerData().Contains(entry.ItemID);
        ItemPortraitDisplay& portrait = _itemPortraitDisplayFactory->Create(
            entry, PORTRAIT_SCALE,
            isPlain ? ItemPortraitAmountStyle::AmountOwnedOverAmount : ItemPortraitAmountStyle::None, true);
        if (isPlain) {
            portrait.SetTextColour();
        } else {
            portrait.SetImageOffSet(PORTRAIT_IMAGE_SHIFT);
            portrait.SetInteractionEnabled(false);
        }
        portrait.GetNode().SetParent(*_craftingPanelItemHolder);
    }
}

// Sets _locationType along with the picture. GetLocationToPan depends on that type, so this has to
// run before any travel.
void GuideTooltip::SetLocationIDImage() {
    const auto show = Bind([this](const Sprite* sprite) { ShowSprite(_locationImage, sprite); });
    if (_locationID && !_locationID->empty()) {
        // A location outside the overworld gets neither a picture nor a type here.
        if (!Is(_sceneID, SCENE_ID_OVERWORLD)) return;
        if (_dataStore->OverworldBuildingData().Contains(*_locationID) &&
            _overworldManager->IsBuildingDiscovered(*_locationID)) {
            const bool isRebuilt = _overworldManager->IsBuildingRebuilt(*_locationID);
            // The garden shop, for instance, loads BUILDING_GARDENSHOP once rebuilt and
            // BUILDING_GARDENSHOP_LOCKED before that.
            _assetLoader->LoadWorkshopBuildingSpriteAsync(*_locationID + (isRebuilt ? "" : "_LOCKED"), show);
            _locationType = LocationType::OverworldBuilding;
        } else if (_dataStore->ExpeditionSiteData().Contains(*_locationID)) {
            if (IsSiteHeld(*_locationID)) {
                const ExpeditionSite& site = *_expeditionManager->ExpeditionSites().at(*_locationID);
                // The index starts at zero and the pictures at one: index 0 gives a name ending in
                // _01, index 2 gives _03, and index 5 is held at _03 too.
                const int picture =
                    std::min(site.Progression().CurrentElementIndex() + 1, HIGHEST_SITE_PICTURE);
                _assetLoader->LoadExpeditionSiteSpriteAsync(
                    fmt::format("{0}_{1:02}", site.LocationID(), picture), show);
            }
            // Set even for a site that is not held and so has no picture; GetLocationToPan checks
            // for that itself.
            _locationType = LocationType::ExpeditionSite;
        }
        return;
    }
    if (_dataStore->FlowerData().Contains(_itemID)) {
        _assetLoader->LoadSpriteAsync(GARDEN_ICON, show);
        _locationType = LocationType::Garden;
    } else if (Is(_sceneID, SCENE_ID_HIVEWORKSHOP) || Is(_sceneID, SCENE_ID_HIVE)) {
        _assetLoader->LoadSpriteAsync(HIVE_ICON, show);
        _locationType = LocationType::HiveCraftingStation;
    }
}

void GuideTooltip::OnTravelButtonClick() {
    if (_uiSceneAssistant) {
        // The guide lives on unseen during the travel, so its input blocker must neither darken
        // the target scene nor catch taps.
        _uiSceneAssistant->SetInputBlockerOpacity(0);
        _uiSceneAssistant->SetInputBlockerTappable(false);
    }
    TravelToScene();
}

// Pan, EndTravelWithoutPan and an unset card in Start finish here as well.
void GuideTooltip::OnCloseRequested() {
    GetNode().Destroy();
    if (_uiSceneAssistant) _uiSceneAssistant->RequestClose();
}

// Flags are raised before the navigation begins, so that they already stand when the target scene
// starts. Each way out of a travel that reaches its scene goes through Pan or EndTravelWithoutPan,
// which clear them.
void GuideTooltip::TravelToScene() {
    std::string target;
    switch (_sceneName) {
        case SceneName::Hive: target = HIVE_SCENE_NAME; break;
        case SceneName::HiveWorkshop: target = HIVE_WORKSHOP_SCENE_NAME; break;
        case SceneName::Garden: target = GARDEN_SCENE_NAME; break;
        case SceneName::Overworld: target = OVERWORLD_SCENE_NAME; break;
        case SceneName::None:
            throw InvalidOperationError(
                "SceneID is null for itemID {}, the travel button shouldn't be visible.", _itemID);
    }
    // A hive that is not mended yet has no way back out of it.
    if (IsHiveTarget() && !_hiveManager->IsHiveUnlocked()) return EndTravelWithoutPan();
    if (IsHiveTarget()) _hiveManager->SceneChangeViaTooltip = true;
    if (_sceneName == SceneName::Overworld) _overworldManager->SceneChangeViaTooltip = true;

    // These panels would otherwise stay open over the place the player travels to.
    for (const char* panel :
         {"ExpeditionStartPanel", "ExpeditionInProgressPanel", "ExpeditionCompletePanel"}) {
        if (_sceneLoader->IsSceneLoaded(panel)) _sceneLoader->RemoveSceneAsync(panel);
    }
    // Hidden rather than destroyed, because this component still has to run the arrival and the
    // pan.
    _guideTooltipPanel->SetActive(false);
    _closeButton->SetActive(false);

    // A target that is already the current scene needs no loading, and the arrival follows at
    // once.
    if (target != _sceneLoader->CurrentSceneName()) {
        _sceneLoader->NavigateToSceneAsync(
            target, Bind([this, target](bool) { StartRoutine(ArriveAfterNavigation(target)); }));
        return;
    }
    ArriveIn(target);
}

// The name is taken by value: a coroutine keeps its own copy across the waits, while a reference
// could outlive the callback's string. One frame passes for each target and a second for the hive
// before anything in the new scene is asked for.
Routine GuideTooltip::ArriveAfterNavigation(std::string target) {
    co_await NextFrame();
    if (target == HIVE_SCENE_NAME) co_await NextFrame();
    ArriveIn(target);
}

void GuideTooltip::ArriveIn(const std::string& target) {
    if (target == HIVE_SCENE_NAME) {
        // Called while the travel flag is still set; the next line clears it.
        _hiveManager->TooltipSceneChange(_hiveLocationToPan);
        return EndTravelWithoutPan();
    }
    glm::vec2 point{};
    // No point to pan to is a normal outcome, and the guide then simply closes.
    if (GetLocationToPan(point)) {
        StartRoutine(Pan(point));
        return;
    }
    EndTravelWithoutPan();
}

Routine GuideTooltip::Pan(glm::vec2 point) {
    // Flags fall only after the pan has ended, so the map does not start its own pan in between.
    // Without a camera the pan is skipped, but the clean-up below still runs.
    if (CameraController* camera = _gameCore->MainCameraController()) co_await camera->AutoPanToPoint(point);
    _overworldManager->SceneChangeViaTooltip = false;
    _hiveManager->SceneChangeViaTooltip = false;
    OnCloseRequested();
}

// A travel that has nothing to pan to leaves no flag behind for the scene it reached.
void GuideTooltip::EndTravelWithoutPan() {
    _overworldManager->SceneChangeViaTooltip = false;
    _hiveManager->SceneChangeViaTooltip = false;
    OnCloseRequested();
}

// The position is zero on failure, which is also a valid point, so callers have to go by the
// result.
bool GuideTooltip::GetLocationToPan(glm::vec2& position) const {
    position = {};
    if (!_locationID || _locationID->empty()) return false;
    // The type has to fit the check: a building must be discovered, a site must be held.
    const bool isReachable = (_locationType == LocationType::OverworldBuilding &&
                              _overworldManager->IsBuildingDiscovered(*_locationID)) ||
                             (_locationType == LocationType::ExpeditionSite && IsSiteHeld(*_locationID));
    if (!isReachable) return false;
    const OverworldView* view = GetEngine().Scenes().Find<OverworldView>();
    // The map's view may be absent, or may not have registered this location yet. Both are ruled
    // out before the location's view is fetched.
    if (!view || !view->IsOverworldLocationViewRegistered(*_locationID)) return false;
    position = view->GetOverworldLocationView(*_locationID).GetNode().Position();
    return true;
}

}  // namespace Quillmere
