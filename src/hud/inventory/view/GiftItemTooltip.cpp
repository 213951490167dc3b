/*
 * Shows one item that can be given to a forest friend, and carries out the gift. The factory sets
 * the item and friend IDs, Start fills in the texts and pictures from them, and a press on the
 * button starts GiftRoutine. That routine holds back dialogs and input, records the gift, plays
 * the flourish for a perfect gift, tells the friend that it is over and then closes the inventory
 * menu.
 */
#include "hud/inventory/view/GiftItemTooltip.h"

#include "core/data/DataStore.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "shell/assets/AssetLoader.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "world/friends/ForestFriendManager.h"
#include "world/friends/view/ForestFriendFunctionGeneric.h"
#include "world/friends/view/ForestFriendProfilePanel.h"

namespace Quillmere {

// Both IDs are set while the tooltip is being made, because Start looks up the item and the friend
// by them.
GiftItemTooltip& GiftItemTooltip::Factory::Create(const std::string& itemID,
                                                  const std::string& forestFriendID) const {
    return Make([&](GiftItemTooltip& tooltip) {
        tooltip._itemID = itemID;
        tooltip._forestFriendID = forestFriendID;
    });
}

void GiftItemTooltip::Init(const DataStore& dataStore, ForestFriendManager& forestFriendManager,
                           AssetLoader& assetLoader, SceneLoader& sceneLoader,
                           ModalDialogManager& modalDialogManager,
                           InputBlocker::Factory& inputBlockerFactory) {
    _dataStore = &dataStore;
    _forestFriendManager = &forestFriendManager;
    _assetLoader = &assetLoader;
    _sceneLoader = &sceneLoader;
    _modalDialogManager = &modalDialogManager;
    _inputBlockerFactory = &inputBlockerFactory;
}

void GiftItemTooltip::ReadFields(Fields& fields) {
    fields.Require("itemNameText", _itemNameText);
    fields.Require("itemImage", _itemImage);
    fields.Require("giftButton", _giftButton);
    fields.Require("giftedCountText", _giftedCountText);
    fields.Require("friendIconImage", _friendIconImage);
    fields.Require("perfectGiftText", _perfectGiftText);
    fields.Require("canvas", _canvas);
}

void GiftItemTooltip::Start() {
    // Both marks start hidden: the icon is shown below for a perfect gift already discovered, the
    // text only during the gift's flourish.
    _friendIconImage->GetNode().SetActive(false);
    _perfectGiftText->SetActive(false);
    GetNode().SetName("Gift " + _itemID);
    _itemNameText->SetText(_dataStore->GetBasicDataDetailsForID(_itemID).Name);
    _canvasScaleFactor = _canvas->ScaleFactor();
    _assetLoader->GetBasicIconSpriteForIDAsync(
        _itemID, Bind([this](const Sprite* sprite) { _itemImage->SetSprite(sprite); }));

    // The friend must already be in the collection, as the result is used without a check.
    const ForestFriend& forestFriend = *_forestFriendManager->ForestFriendCollection().at(_forestFriendID);
    const auto gifted = forestFriend.GiftedItemLookup().find(_itemID);
    // An item this friend has never been given has no entry, which counts as 0.
    const int giftedCount = gifted == forestFriend.GiftedItemLookup().end() ? 0 : gifted->second;
    if (_forestFriendManager->IsGiftDiscoveredAndPerfect(_itemID, _forestFriendID)) {
        _assetLoader->LoadForestFriendIconSpriteAsync(
            _forestFriendID, Bind([this](const Sprite* sprite) { _friendIconImage->SetSprite(sprite); }));
        _friendIconImage->GetNode().SetActive(true);
    }
    _giftedCountText->SetText(fmt::format("Previously Gifted: {}", giftedCount));
    Listen(_giftButton->OnClick, &GiftItemTooltip::OnButtonClick);
}

void GiftItemTooltip::OnDestroy() {
    // The flourish moves and scales this text, so its tweens are stopped before the text goes.
    KillTweens(*_perfectGiftText);
}

void GiftItemTooltip::OnButtonClick() {
    // The button is switched off at the first press, and a running gift also blocks another, so
    // one item can't be given twice by quick presses.
    if (!_giftButton->IsInteractable() || IsGiving()) return;
    _giftButton->SetInteractable(false);
    _gifting = StartRoutine(GiftRoutine());
}

// The hold and the blocker live in this frame, so closing the menu halfway through gives both back.
Routine GiftItemTooltip::GiftRoutine() {
    DialogHold hold = _modalDialogManager->Hold();
    InputBlocker& blocker = _inputBlockerFactory->Create(0.5f);
    blocker.SetSourceCanvas(*_canvas);
    // The guard holds a handle, not the reference, because the blocker's node may already be gone
    // when the guard acts.
    Guard blocking{blocker, GetLog(), [shade = Handle<InputBlocker>(&blocker)] {
                       if (shade) shade->GetNode().Destroy();
                   }};

    // Recorded before the flourish, so closing the menu during the animation doesn't lose the
    // gift. The perfect check below therefore runs with this gift already counted.
    _forestFriendManager->OnItemGiftedToFriend(_itemID);
    // The friend waits for this flourish before answering, and hears of its end even if the menu goes first.
    bool isFlourishReported = false;
    // Captures the engine's scenes and not the tooltip, which may be on its way out when this
    // runs. The flag is declared before the guard that uses it, so it is destroyed after it.
    const auto reportFlourish = [&scenes = GetEngine().Scenes(), &isFlourishReported] {
        // The exchange returns the old value: false on the first call, which goes on, and true
        // afterwards. The direct call and the guard can thus both run, yet the friend hears only
        // once.
        if (std::exchange(isFlourishReported, true)) return;
        if (auto* home = scenes.Find<ForestFriendFunctionGeneric>()) home->GiftAnimationFinished();
    };
    const Guard flourishEnd{_sceneLoader->CurrentRun(), GetLog(), reportFlourish};
    if (_forestFriendManager->IsGiftDiscoveredAndPerfect(_itemID, _forestFriendID)) {
        Node& perfect = *_perfectGiftText;
        perfect.SetActive(true);
        perfect.SetScale(0.5f);
        // The text rises and grows from half to full size together, so the wait is one second. The
        // rise is multiplied by the canvas scale to match the screen.
        co_await Play(Sequence()
                          .Append(MoveBy(perfect, {0, RISE * _canvasScaleFactor}, 1.0f))
                          .Join(ScaleTo(perfect, 1.0f, 1.0f)));
    }
    // Reached at once when the gift isn't a perfect one, so the friend doesn't wait for a flourish
    // that never plays.
    reportFlourish();

    blocking.Release();
    // The menu may have been closed during the flourish, so it is removed only if it is still
    // loaded.
    if (_sceneLoader->IsSceneLoaded(INVENTORY_MENU_SCENE_NAME))
        _sceneLoader->RemoveSceneAsync(INVENTORY_MENU_SCENE_NAME);
    // Dialogs are held until the menu's removal has been asked for.
    hold.Release();
}

}  // namespace Quillmere
