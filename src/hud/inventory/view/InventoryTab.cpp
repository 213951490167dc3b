/*
 * Shows a tab as selected or not, passes button taps on as an event, and filters gifts by
 * friendship points.
 */
#include "hud/inventory/view/InventoryTab.h"

#include "core/data/DataStore.h"

namespace Quillmere {

void InventoryTab::ReadFields(Fields& fields) {
    fields.Require("button", _button);
    fields.Require("image", _image);
    fields.Require("selectedColour", _selectedColour);
    fields.Require("unselectedColour", _unselectedColour);
}

void InventoryTab::OnCreate() {
    Listen(_button->OnClick, &InventoryTab::OnInventoryTabSelected);
}

void InventoryTab::SetTabSelected(bool selected) {
    _isSelected = selected;
    _image->SetColor(selected ? _selectedColour : _unselectedColour);
    // The selected tab's button goes dead, so tapping the open tab does not raise the event again.
    _button->SetInteractable(!selected);
}

bool GiftableItemTab::Filter(const std::string& itemID) const {
    const ItemData* itemData = Data().ItemData().TryGet(itemID);
    // An unknown ID throws instead of counting as no gift.
    if (!itemData) throw InvalidOperationError("Cannot get itemData from _dataStore for " + itemID);
    return itemData->FriendshipPoints > 0;
}

}  // namespace Quillmere
