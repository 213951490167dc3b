#include "core/items/ItemManager.h"

namespace Quillmere {

void ItemManager::AddAmount(std::string itemID, int amountToAdd, std::string contextID) {
    const int oldAmount = _inventory.GetAmount(itemID);
    _inventory.AddAmount(itemID, amountToAdd);
    // Not read back: a listener may have taken the items out again, and the gain must still show.
    OnItemChanged.Raise(GetItemCategory(itemID), itemID, oldAmount, oldAmount + amountToAdd, contextID);
}

void ItemManager::AddItems(ItemCollection items, std::string contextID) {
    for (const ItemAmount& item : items) AddAmount(item, contextID);
}

void ItemManager::RemoveAmount(std::string itemID, int amountToRemove, std::string contextID) {
    const int oldAmount = _inventory.GetAmount(itemID);
    _inventory.RemoveAmount(itemID, amountToRemove);
    OnItemChanged.Raise(GetItemCategory(itemID), itemID, oldAmount, _inventory.GetAmount(itemID), contextID);
}

void ItemManager::RemoveItems(ItemCollection items, std::string contextID) {
    for (const ItemAmount& item : items) RemoveAmount(item, contextID);
}

}  // namespace Quillmere
