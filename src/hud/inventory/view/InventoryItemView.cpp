/*
 * Builds one row of the inventory menu and decides what a tap on it opens. The factory stamps the
 * item and friend IDs on a new row, and Start uses them to fill in the name, picture, count,
 * heart, border and sparkles. Start also keeps the item's friendship points, which a later tap
 * reads together with the current scene to choose between the gift card and the guide tooltip.
 */
#include "hud/inventory/view/InventoryItemView.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "engine/Engine.h"
#include "shell/assets/AssetLoader.h"
#include "shell/scenes/SceneLoader.h"
#include "world/friends/ForestFriendManager.h"

namespace Quillmere {
namespace {

constexpr std::array RARITIES = {"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"};

// The name comes by value, so lowering its letters leaves the caller's string alone.
// "MyForestFriendHome" becomes "myforestfriendhome", which contains the searched word. The lambda
// takes unsigned char because tolower is undefined for negative char values.
bool NamesForestFriend(std::string sceneName) {
    std::ranges::transform(sceneName, sceneName.begin(), [](unsigned char c) { return std::tolower(c); });
    return sceneName.find("forestfriend") != std::string::npos;
}

}  // namespace

InventoryItemView& InventoryItemView::Factory::Create(
    const std::string& itemID, Node& itemContainerParent,
    const std::optional<std::string>& forestFriendID) const {
    if (itemID.empty())
        throw ArgumentError("Attempting to create an Inventory Item with a null or empty ID.");
    InventoryItemView& view = Make([&](InventoryItemView& row) {
        row._itemID = itemID;
        row._forestFriendID = forestFriendID;
    });
    view.GetNode().SetParent(itemContainerParent);
    return view;
}

void InventoryItemView::Init(const Inventory& inventory, const DataStore& dataStore, AssetLoader& assetLoader,
                             SceneLoader& sceneLoader, GiftItemTooltip::Factory& giftItemTooltipFactory,
                             const ForestFriendManager& forestFriendManager,
                             Named<const ColorPalette, "RarityColors"> rarityColors,
                             Named<Node, "GiftItemTooltipTransform"> giftItemTooltipParent) {
    _inventory = &inventory;
    _dataStore = &dataStore;
    _assetLoader = &assetLoader;
    _sceneLoader = &sceneLoader;
    _giftItemTooltipFactory = &giftItemTooltipFactory;
    _forestFriendManager = &forestFriendManager;
    _rarityColors = &rarityColors.value;
    _giftItemTooltipParent = &giftItemTooltipParent.value;
}

void InventoryItemView::ReadFields(Fields& fields) {
    fields.Require("titleText", _titleText);
    fields.Require("itemImage", _itemImage);
    fields.Require("borderImage", _borderImage);
    fields.Require("quantityText", _quantityText);
    fields.Require("button", _button);
    fields.Require("heartImage", _heartImage);
    fields.Require("sparklesHolder", _sparklesHolder);
    fields.Require("sparkles", _raritySparkles);
    // Start indexes the sparkles by a position in RARITIES, so the two lists must be equally long
    // and in the same order.
    if (_raritySparkles.size() != RARITIES.size()) fields.RequireText("sparkles").Fail("five sparkles");
}

bool InventoryItemView::IsInForestFriendScene() const {
    return NamesForestFriend(_sceneLoader->CurrentSceneName());
}

bool InventoryItemView::IsForestFriendScene(const std::string& sceneName) {
    return NamesForestFriend(sceneName);
}

void InventoryItemView::Start() {
    if (_itemID.empty()) return;
    GetNode().SetName("Item " + _itemID);
    _heartImage->GetNode().SetActive(false);
    const ItemData& itemData = _dataStore->ItemData().Get(_itemID);
    _titleText->SetText(itemData.Name);
    _friendshipPoints = itemData.FriendshipPoints;
    _assetLoader->LoadItemSpriteAsync(_itemID,
                                      Bind([this](const Sprite* sprite) { _itemImage->SetSprite(sprite); }));
    _quantityText->SetText(std::to_string(_inventory->GetAmount(_itemID)));
    Listen(_button->OnClick, &InventoryItemView::OnButtonClick);
    // Without a friend's ID there is nobody to ask about, and the heart stays hidden as set above.
    if (IsInForestFriendScene() && _forestFriendID) {
        _heartImage->GetNode().SetActive(
            _forestFriendManager->IsGiftDiscoveredAndPerfect(_itemID, *_forestFriendID));
    }
    _borderImage->SetColor((*_rarityColors)[itemData.Rarity]);
    // The holder is cleared first so that just the match lights up: "RARE" sits at index 2 and
    // turns on the sparkle at index 2. A rarity outside RARITIES lights none.
    for (Node* sparkle : _sparklesHolder->Children()) sparkle->SetActive(false);
    for (std::size_t i = 0; i < RARITIES.size(); ++i) {
        if (itemData.Rarity == RARITIES[i] && _raritySparkles[i]) _raritySparkles[i]->SetActive(true);
    }
}

void InventoryItemView::OnButtonClick() {
    // Whatever card is open goes first, whichever branch follows, so cards from several rows do
    // not pile up under the shared parent.
    _giftItemTooltipParent->DestroyAllChildren();
    // An item worth 0 points falls through to the guide even in a friend's home.
    if (IsInForestFriendScene() && _friendshipPoints > 0 && _forestFriendID) {
        _giftItemTooltipFactory->Create(_itemID, *_forestFriendID);
        return;
    }
    // An open guide is taken down and its scene added anew, and Setup waits for the callback
    // because the tooltip is looked up inside the loaded scene.
    if (_sceneLoader->IsSceneLoaded(GUIDE_TOOLTIP_SCENE)) _sceneLoader->RemoveSceneAsync(GUIDE_TOOLTIP_SCENE);
    _sceneLoader->AddSceneAsync(GUIDE_TOOLTIP_SCENE, Bind([this](bool success) {
                                    if (success) SetUpGuideTooltip();
                                }));
}

void InventoryItemView::SetUpGuideTooltip() {
    // Either lookup may find nothing, and then Setup is skipped.
    Scene* scene = GetEngine().Scenes().FindScene(GUIDE_TOOLTIP_SCENE);
    if (GuideTooltip* guide = scene ? scene->Root().Find<GuideTooltip>() : nullptr) guide->Setup(_itemID);
}

}  // namespace Quillmere
