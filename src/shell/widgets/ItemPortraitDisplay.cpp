/*
 * Shows an item's icon with an optional count, and on a click either offers the item to the merge
 * table or opens the guide for it. Setup hides every count, writes all the texts and requests the
 * sprite. Counts become visible only when OnSpriteLoaded calls ShowAmount, which picks the badge
 * from the stored style and the compact flag. The colour and dimming methods compare the stored
 * amount with the inventory at the moment they are called, so they must be called again after the
 * stock changes.
 */
#include "shell/widgets/ItemPortraitDisplay.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "garden/grid/GardenManager.h"
#include "garden/plants/FlowerData.h"
#include "shell/assets/AssetLoader.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/widgets/GuideTooltip.h"

namespace Quillmere {

void ItemPortraitDisplay::Init(AssetLoader& assetLoader, Inventory& inventory, DataStore& dataStore,
                               SceneLoader& sceneLoader, GardenManager& gardenManager) {
    _assetLoader = &assetLoader;
    _inventory = &inventory;
    _dataStore = &dataStore;
    _sceneLoader = &sceneLoader;
    _gardenManager = &gardenManager;
}

void ItemPortraitDisplay::Setup(const std::string& itemID, int amount, ItemPortraitAmountStyle amountStyle,
                                bool discoveryItemEnabled) {
    _itemID = itemID;
    _itemAmount = amount;
    // Stored before the sprite is requested, because ShowAmount reads it once the sprite arrives.
    _amountStyle = amountStyle;
    _amountRoot->SetActive(false);
    _amountWithQuantityRoot->SetActive(false);
    _compactAmountIconRoot->SetActive(false);
    // Puts the icon back to full size and height in case the last item was shown with an owned
    // count.
    MakeRoomForCount(false);

    if (_dataStore->FlowerData().TryGet(itemID))
        _itemDiscovered = _gardenManager->GetIsFlowerDiscovered(itemID);

    _rewardImage->SetSprite(nullptr);
    if (_itemDiscovered) {
        _assetLoader->GetBasicIconSpriteForIDAsync(itemID, Bind(&ItemPortraitDisplay::OnSpriteLoaded));
    } else {
        _assetLoader->LoadSeedSpriteAsync(FlowerData::FLOWER_UNKNOWN_ID,
                                          Bind(&ItemPortraitDisplay::OnSpriteLoaded));
    }

    _amountText->SetText(std::to_string(amount));
    // Owned comes first, then the amount asked for: with 3 in the inventory and 5 needed this
    // reads "3/5".
    _amountWithQuantityText->SetText(fmt::format("{}/{}", _inventory->GetAmount(itemID), amount));
    // The compact text is filled whether or not the compact badge is in use, so ShowAmount only
    // has to choose which node to show.
    switch (amountStyle) {
        case ItemPortraitAmountStyle::None: _compactAmountText->SetText(""); break;
        case ItemPortraitAmountStyle::Amount: _compactAmountText->SetText(_amountText->GetText()); break;
        case ItemPortraitAmountStyle::AmountOwnedOverAmount:
            _compactAmountText->SetText(_amountWithQuantityText->GetText());
            break;
        default: throw InvalidOperationError("Unsupported Amount Style.");
    }

    // The hint needs all three: the caller allows it, the player is short of the item, and the
    // button can be pressed.
    SetClickForMoreIconEnabled(discoveryItemEnabled && !_inventory->HasAmount(itemID, amount) &&
                               _button->IsEnabled());
}

// Call this before the sprite arrives, since ShowAmount reads the flag then. The offset is added
// to the current positions, so a second call shifts icon and badge again: 10 twice moves them by
// 20.
void ItemPortraitDisplay::UseCompactAmount(float xOffset) {
    SetImageOffSet(xOffset);
    Node& badge = *_compactAmountIconRoot;
    badge.SetAnchoredPosition(badge.AnchoredPosition() + glm::vec2(xOffset, 0));
    _showCompactAmount = true;
}

void ItemPortraitDisplay::SetImageOffSet(float xOffset) {
    Node& image = _rewardImage->GetNode();
    image.SetAnchoredPosition(image.AnchoredPosition() + glm::vec2(xOffset, 0));
}

void ItemPortraitDisplay::SetTextColour() {
    const Color colour = _inventory->HasAmount(_itemID, _itemAmount) ? _enoughColour : _shortColour;
    _amountText->SetColor(colour);
    _amountWithQuantityText->SetColor(colour);
}

void ItemPortraitDisplay::ChangeItemOpacityIfCannotAfford() {
    if (!_inventory->HasAmount(_itemID, _itemAmount)) _rewardImage->SetColor(CANNOT_AFFORD_COLOUR);
}

// Meant to run once per portrait: the scales are absolute, but the 15 is added to each count's
// position on every call.
void ItemPortraitDisplay::ApplySettingsForItemBundleUI() {
    GetNode().SetScale(1.2f);
    _rewardImage->GetNode().SetScale(2.0f);
    for (Node* amount : {_amountRoot.Get(), _amountWithQuantityRoot.Get()}) {
        amount->SetAnchoredPosition(amount->AnchoredPosition() + glm::vec2(15, 0));
    }
}

void ItemPortraitDisplay::SetClickForMoreIconEnabled(bool enabled) {
    const auto category = _dataStore->GetBasicDataDetailsForID(_itemID).Catagory;
    // Bees never get the hint, whatever the caller asks for.
    _clickForMoreImage->SetEnabled(enabled && category != "Bee");
}

void ItemPortraitDisplay::ReadFields(Fields& fields) {
    fields.Require("rewardImage", _rewardImage);
    fields.Require("amountRoot", _amountRoot);
    fields.Require("amountText", _amountText);
    fields.Require("amountWithQuantityRoot", _amountWithQuantityRoot);
    fields.Require("amountWithQuantityText", _amountWithQuantityText);
    fields.Require("clickForMoreImage", _clickForMoreImage);
    fields.Require("button", _button);
    fields.Require("compactAmountIconRoot", _compactAmountIconRoot);
    fields.Require("compactAmountText", _compactAmountText);
    // Optional, unlike the required fields above: without it MakeRoomForCount does nothing and the
    // icon keeps its place.
    fields.Read("iconRoom", _iconRoom);
    // Must be positive, as a scale of zero would make the icon vanish and a negative one would
    // mirror it.
    fields.ReadPositive("iconScaleOverCount", _iconScaleOverCount);
    fields.Read("iconRiseOverCount", _iconRiseOverCount);
    fields.Read("enoughColour", _enoughColour);
    fields.Read("shortColour", _shortColour);
}

void ItemPortraitDisplay::OnCreate() {
    // The image stays off until the first sprite arrives, so no blank picture is drawn in the
    // meantime.
    _rewardImage->SetEnabled(false);
    Listen(_button->OnClick, &ItemPortraitDisplay::OnButtonClick);
}

void ItemPortraitDisplay::OnSpriteLoaded(const Sprite* sprite) {
    // The load can finish while the portrait is being destroyed, and then there is nothing left to
    // update.
    if (GetNode().IsDying()) return;
    _rewardImage->SetSprite(sprite);
    _rewardImage->SetEnabled(true);
    ShowAmount();
}

void ItemPortraitDisplay::ShowAmount() {
    switch (_amountStyle) {
        case ItemPortraitAmountStyle::None: return;
        case ItemPortraitAmountStyle::Amount: _amountRoot->SetActive(!_showCompactAmount); break;
        case ItemPortraitAmountStyle::AmountOwnedOverAmount:
            _amountWithQuantityRoot->SetActive(!_showCompactAmount);
            // Only the full owned count needs the icon moved; the compact badge leaves it at
            // normal size.
            MakeRoomForCount(!_showCompactAmount);
            break;
        default: throw InvalidOperationError("Unsupported Amount Style");
    }
    // Reached by both counting styles. Style None has returned above, so its compact badge stays
    // hidden as Setup left it.
    _compactAmountIconRoot->SetActive(_showCompactAmount);
}

void ItemPortraitDisplay::MakeRoomForCount(bool isCountShown) {
    if (!_iconRoom) return;
    _iconRoom->SetScale(isCountShown ? _iconScaleOverCount : 1.0f);
    // Both values are set outright, not added, so repeated calls do not drift and passing false
    // restores scale 1 and height 0.
    _iconRoom->SetAnchoredPosition({0, isCountShown ? _iconRiseOverCount : 0.0f});
}

void ItemPortraitDisplay::OnButtonClick() {
    // In merge mode a click only reports the item to the listeners and no guide opens.
    if (_mergeTableEnabled) {
        AddToMergeTableClicked.Raise(_itemID);
        return;
    }
    // A tap on another portrait replaces the open guide.
    if (_sceneLoader->IsSceneLoaded(GUIDE_TOOLTIP_SCENE_NAME))
        _sceneLoader->RemoveSceneAsync(GUIDE_TOOLTIP_SCENE_NAME);
    _sceneLoader->AddSceneAsync(GUIDE_TOOLTIP_SCENE_NAME, Bind([this](bool success) {
                                    // The guide exists only once its scene has loaded, so it is
                                    // filled from this callback and not straight after the
                                    // request.
                                    if (success) SetUpGuideTooltip();
                                }));
}

void ItemPortraitDisplay::SetUpGuideTooltip() {
    Scene* scene = GetEngine().Scenes().FindScene(GUIDE_TOOLTIP_SCENE_NAME);
    // Searches only the guide's own scene, and gives up quietly if the scene or the component is
    // not there.
    GuideTooltip* guide = scene ? scene->Root().Find<GuideTooltip>() : nullptr;
    if (!guide) return;
    _guideTooltip = guide;
    guide->Setup(_itemID);
}

}  // namespace Quillmere
