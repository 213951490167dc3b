/*
 * Shows one offer and carries out its purchase. Start calls Fill, which reads the offer, the item
 * data and the inventory into the icon, texts, price row, button and badge. A tap leads to
 * HandlePurchaseButton, which checks the price again, takes it from the inventory and adds one of
 * the result. Start is the one caller of Fill, so a cell goes on showing the amounts that were
 * held when it started.
 */
#include "hive/crafting/view/PurchaseMenuCell.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "engine/scene/Fields.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

void PurchaseMenuCell::Init(AssetLoader& assetLoader, const DataStore& dataStore, Inventory& inventory,
                            AnalyticsManager& analyticsManager, HapticFeedbackManager& hapticFeedbackManager,
                            ItemPortraitDisplay::Factory& itemPortraitFactory) {
    _assetLoader = &assetLoader;
    _dataStore = &dataStore;
    _inventory = &inventory;
    _analyticsManager = &analyticsManager;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _itemPortraitFactory = &itemPortraitFactory;
}

void PurchaseMenuCell::ReadFields(Fields& fields) {
    fields.Require("resultIcon", _resultIcon);
    fields.Require("titleText", _titleText);
    fields.Require("subtitleText", _subtitleText);
    fields.Require("buyButton", _buyButton);
    fields.Require("attentionBadge", _attentionBadge);
    fields.Require("costContainer", _costContainer);
    fields.Require("newLabel", _newLabel);
}

void PurchaseMenuCell::OnCreate() {
    Listen(_buyButton->OnClick, [this] { HandlePurchaseButton(); });
}

void PurchaseMenuCell::Start() {
    _newLabel->SetActive(false);
    Fill();
}

void PurchaseMenuCell::Fill() {
    // The icon arrives through a callback, so the rest of the cell is filled without waiting for
    // it.
    _assetLoader->GetBasicIconSpriteForIDAsync(_offer.ResultID, _resultIcon->Bind(&Image::SetSprite));
    const DataStore::BasicDataDetails details = _dataStore->GetBasicDataDetailsForID(_offer.ResultID);
    // An item the inventory does not know counts as none held. With 3 held the title reads "Name
    // (3)"; with 0 it is the bare name.
    const int held = _inventory->KnowsItem(_offer.ResultID) ? _inventory->GetAmount(_offer.ResultID) : 0;
    _titleText->SetText(held > 0 ? fmt::format("{} ({})", details.Name, held) : details.Name);
    _subtitleText->SetText(details.UseDescription);

    // Clearing first keeps portraits already in the container from standing beside the new ones.
    _costContainer->DestroyAllChildren();
    for (const ItemAmount& cost : _offer.CostList) {
        ItemPortraitDisplay& portrait =
            _itemPortraitFactory->Create(cost, ItemPortraitAmountStyle::AmountOwnedOverAmount, true);
        portrait.GetNode().SetParent(*_costContainer);
        portrait.SetTextColour();
    }

    // One check of the whole price drives both the button and the badge, so the two cannot
    // disagree.
    const bool affordable = _inventory->HasAmount(_offer.CostList);
    _buyButton->SetInteractable(affordable);
    _attentionBadge->SetAttentionBadgeLevel(affordable ? AttentionLevel::Low : AttentionLevel::None);
}

bool PurchaseMenuCell::HandlePurchaseButton() {
    GetLog().Info("But button pressed{}", _offer.ResultID);
    // The button is only refreshed at the end of the frame, so two taps in one frame both get here.
    if (!_inventory->HasAmount(_offer.CostList)) {
        GetLog().Warning("Cannot buy {}: its price is no longer held.", _offer.ResultID);
        return false;
    }
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::Selection);
    // The check above covers the whole list, so the price is taken in full before the item is
    // handed over. Exactly one is added per tap.
    _inventory->RemoveItems(_offer.CostList);
    _inventory->AddAmount(_offer.ResultID, 1);
    _analyticsManager->LogEvent("ItemPurchased", {{"ItemID", _offer.ResultID}});
    return true;
}

}  // namespace Quillmere
