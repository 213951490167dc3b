/*
 * Shows one upgrade of a building and sells it for items from the inventory. Start waits for the
 * game core's load callback, Load then finds the building and copies its upgrade entry, and Fill
 * draws the button from that copy and the current inventory. A tap pays the cost, adds the token
 * and runs Fill again.
 */
#include "hive/crafting/view/BuildingUpgrade.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

void BuildingUpgrade::Init(Inventory& inventory, const DataStore& dataStore, GameCore& gameCore,
                           ItemPortraitDisplay::Factory& itemPortraitFactory) {
    _inventory = &inventory;
    _dataStore = &dataStore;
    _gameCore = &gameCore;
    _itemPortraitFactory = &itemPortraitFactory;
}

void BuildingUpgrade::ReadFields(Fields& fields) {
    fields.Require("buildingID", _buildingID);
    fields.Require("recipeGroupID", _recipeGroupID);
    fields.Require("upgradeButton", _upgradeButton);
    fields.Require("titleText", _titleText);
    fields.Require("quantityText", _quantityText);
    fields.Require("portraitContainer", _portraitContainer);
    fields.Require("attentionBadge", _attentionBadge);
    fields.Offer("UpgradeButtonTapped", this, &BuildingUpgrade::UpgradeButtonTapped);
}

void BuildingUpgrade::Start() {
    // The data and inventory lookups wait for this callback, so Init has to have set _gameCore
    // before Start.
    _gameCore->AddLoadListener(Bind(&BuildingUpgrade::Load));
}

void BuildingUpgrade::Load() {
    const OverworldBuildingData* building = _dataStore->OverworldBuildingData().TryGet(_buildingID);
    // A wrong ID stops here with its value in the message, before Fill can read an empty _upgrade.
    if (!building) throw InvalidOperationError("OverworldBuildingData not found for ID: {}", _buildingID);
    const auto upgrade = building->BuildingUpgrades.find(_recipeGroupID);
    if (upgrade == building->BuildingUpgrades.end())
        throw InvalidOperationError("building upgrade data not found for Recipe Group ID: {}",
                                    _recipeGroupID);
    _upgrade = upgrade->second;
    Fill();
}

// Only at load and after its own upgrade: the offer does not follow other changes while the room is open.
void BuildingUpgrade::Fill() {
    // Cleared first so that the early return for an owned upgrade leaves no badge showing.
    _attentionBadge->SetAttentionBadgeLevel(AttentionLevel::None);
    if (_inventory->HasAny(_upgrade->RecipeGroupUpgradeToken)) {
        _upgradeButton->GetNode().SetActive(false);
        return;
    }
    const ItemAmount& cost = _upgrade->CostForUpgrade;
    _portraitContainer->DestroyAllChildren();
    // The button counts what is held beside its title, so the icon takes its whole place.
    ItemPortraitDisplay& portrait =
        _itemPortraitFactory->Create(cost, glm::vec2(0.6f, 0.6f), ItemPortraitAmountStyle::None, true);
    portrait.GetNode().SetParent(*_portraitContainer);
    portrait.GetNode().SetAnchoredPosition({0, 0});
    _titleText->SetText(_dataStore->GetBasicDataDetailsForID(_upgrade->RecipeGroupUpgradeToken).Name);
    const int held = _inventory->GetAmount(cost.ItemID);
    // With 3 held and a cost of 5 this reads 3/5 in red, the button is off and the badge is None;
    // with 5 held it reads 5/5, the button is on and the badge is High.
    _quantityText->SetText(fmt::format("{}/{}", held, cost.Amount));
    if (held < cost.Amount) _quantityText->SetColor(SHORT_COLOUR);
    const bool affordable = held >= cost.Amount;
    _upgradeButton->SetInteractable(affordable);
    _attentionBadge->SetAttentionBadgeLevel(affordable ? AttentionLevel::High : AttentionLevel::None);
}

void BuildingUpgrade::UpgradeButtonTapped() {
    if (!_upgrade) return;
    // The button's state dates from the last Fill, so the amount is checked again before anything
    // is taken.
    if (!_inventory->HasAmount(_upgrade->CostForUpgrade)) {
        GetLog().Error(
            "Player doesn't have enough of the required items. A crafting button should not have been "
            "interactable.");
        return;
    }
    _inventory->RemoveAmount(_upgrade->CostForUpgrade);
    _inventory->AddAmount(_upgrade->RecipeGroupUpgradeToken, 1);
    // Runs after the token is added, so Fill finds it and hides the button.
    Fill();
}

}  // namespace Quillmere
