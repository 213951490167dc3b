/*
 * Keeps one collection of counts per category and finds the right one for an ID through the lookup
 * given to Setup. A change made in a collection raises that collection's own event, which the
 * constructor's subscriptions pass on as OnItemChanged with the category added. Setup has to come
 * before any call that takes an item ID.
 */
#include "core/items/Inventory.h"

#include <algorithm>

namespace Quillmere {

Inventory::Inventory() {
    // All categories are added before the first subscription, so the set no longer grows once
    // listeners are attached.
    for (const char* category : InventoryCategoryType::All) _items.Add(category, {});
    for (const char* category : InventoryCategoryType::All) {
        _categorySubscriptions.push_back(_items.Get(category).OnValueChanged.Subscribe(
            [this, category](const std::string& itemID, DictionaryChangeState, int oldAmount, int newAmount) {
                OnItemChanged.Raise(category, itemID, oldAmount, newAmount);
            }));
    }
}

void Inventory::Setup(InventoryCategoryLookup itemIDLookup) {
    _itemIDLookup = std::move(itemIDLookup);
    SetExistingItems({});
}

void Inventory::SetExistingItems(const InventoryCategories& existingInventory) {
    for (const char* category : InventoryCategoryType::All) {
        const InventoryItems* saved = existingInventory.TryGetValue(category);
        // Assigned into the existing collection, because the constructor's subscriptions belong to
        // it. A category missing from the save becomes empty.
        _items.Get(category) = saved ? *saved : InventoryItems();
    }
}

void Inventory::Restart() {
    // Drops outside listeners, who must subscribe again. The category subscriptions and the lookup
    // stay.
    OnItemChanged.Clear();
    SetExistingItems({});
}

const std::string& Inventory::GetItemCategory(std::string_view itemID) const {
    const auto found = _itemIDLookup.find(itemID);
    if (found == _itemIDLookup.end()) throw KeyNotFoundError(itemID);
    return found->second;
}

int Inventory::GetAmount(std::string_view itemID) const {
    return _items.Get(GetItemCategory(itemID)).GetAmount(std::string(itemID));
}

bool Inventory::HasAmount(const ItemCollection& items) const {
    return std::ranges::all_of(items, [this](const ItemAmount& item) { return HasAmount(item); });
}

void Inventory::AddAmount(std::string_view itemID, int amountToAdd) {
    _items.Get(GetItemCategory(itemID)).AddAmount(std::string(itemID), amountToAdd);
}

void Inventory::RemoveAmount(std::string_view itemID, int amountToRemove) {
    _items.Get(GetItemCategory(itemID)).RemoveAmount(std::string(itemID), amountToRemove);
}

void Inventory::AddItems(ItemCollection items) {
    for (const ItemAmount& item : items) AddAmount(item);
}

void Inventory::RemoveItems(ItemCollection items) {
    for (const ItemAmount& item : items) RemoveAmount(item);
}

}  // namespace Quillmere
