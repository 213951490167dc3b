#pragma once

#include <string>
#include <string_view>

#include "core/items/Inventory.h"

namespace Quillmere {

// The way into the inventory for changes that the player should see. A context ID names the place on screen
// that the items come from or go to. Arguments are taken by value, as a listener may destroy their owner.
class ItemManager {
public:
    // As Inventory::OnItemChanged and after it, with the context ID.
    Event<std::string, std::string, int, int, std::string> OnItemChanged;

    explicit ItemManager(Inventory& inventory) : _inventory(inventory) {}

    const std::string& GetItemCategory(std::string_view itemID) const {
        return _inventory.GetItemCategory(itemID);
    }

    void AddAmount(std::string itemID, int amountToAdd, std::string contextID);
    void AddAmount(const ItemAmount& item, std::string contextID) {
        AddAmount(item.ItemID, item.Amount, std::move(contextID));
    }
    void AddItems(ItemCollection items, std::string contextID);

    void RemoveAmount(std::string itemID, int amountToRemove, std::string contextID);
    void RemoveAmount(const ItemAmount& item, std::string contextID) {
        RemoveAmount(item.ItemID, item.Amount, std::move(contextID));
    }
    void RemoveItems(ItemCollection items, std::string contextID);

private:
    Inventory& _inventory;
};

}  // namespace Quillmere
