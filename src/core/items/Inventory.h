#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/items/InventoryCategoryLookup.h"
#include "core/items/InventoryCategoryType.h"
#include "core/items/InventoryItems.h"
#include "core/items/ItemAmount.h"
#include "core/lifecycle/IRestartable.h"

namespace Quillmere {

// Everything the player owns, has unlocked or has discovered, as counts filed by category. An ID that the
// game's data does not know throws KeyNotFoundError. Changes that the player should see go through
// ItemManager.
class Inventory final : public IRestartable {
public:
    // The category, the ID as the caller wrote it, the old count and the new one. Listeners run inside the
    // change and may change the inventory again, so the new count may be out of date when it arrives.
    Event<std::string, std::string, int, int> OnItemChanged;

    Inventory();

    // Empties the inventory. None of these four raises OnItemChanged.
    void Setup(InventoryCategoryLookup itemIDLookup);
    void SetExistingItems(const InventoryCategories& existingInventory);
    InventoryCategories GetCopyOfAllItems() const { return _items; }
    void Restart() override;

    // Live, and valid as long as the inventory. Copy it before a loop that adds or removes items.
    const InventoryItems& GetItems(std::string_view category) const {
        return _items.Get(std::string(category));
    }
    const std::string& GetItemCategory(std::string_view itemID) const;
    bool KnowsItem(std::string_view itemID) const {
        return _itemIDLookup.find(itemID) != _itemIDLookup.end();
    }
    int GetAmount(std::string_view itemID) const;

    bool HasAny(std::string_view itemID) const { return GetAmount(itemID) > 0; }
    bool HasAmount(std::string_view itemID, int amount) const { return GetAmount(itemID) >= amount; }
    bool HasAmount(const ItemAmount& item) const { return HasAmount(item.ItemID, item.Amount); }
    // Tests each entry on its own: two entries of one ID are not added up.
    bool HasAmount(const ItemCollection& items) const;

    void AddAmount(std::string_view itemID, int amountToAdd);
    void AddAmount(const ItemAmount& item) { AddAmount(item.ItemID, item.Amount); }
    void RemoveAmount(std::string_view itemID, int amountToRemove);
    void RemoveAmount(const ItemAmount& item) { RemoveAmount(item.ItemID, item.Amount); }

    // Entry by entry; those before a failing one stay applied. By value, as a listener may destroy the list.
    void AddItems(ItemCollection items);
    void RemoveItems(ItemCollection items);

private:
    InventoryCategories _items;
    InventoryCategoryLookup _itemIDLookup;
    std::vector<Subscription> _categorySubscriptions;
};

}  // namespace Quillmere
