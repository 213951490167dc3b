/*
 * Answers from the data store whether an item can merge, whether a tap collects it and what it is
 * worth in nectar.
 */
#include "hive/merge/MergeTableHelper.h"

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "core/items/InventoryCategoryType.h"

namespace Quillmere {

bool MergeTableHelper::IsItemMergeable(const std::string& itemID) const {
    const ItemData* item = _dataStore.ItemData().TryGet(itemID);
    return item && item->IsMergeable();
}

bool MergeTableHelper::IsItemCollectable(const std::string& itemID) const {
    if (itemID.empty()) return false;
    // An ID without an item record counts as not mergeable and is therefore collectable.
    return !IsItemMergeable(itemID) ||
           _dataStore.GetBasicDataDetailsForID(itemID).Catagory != InventoryCategoryType::Item;
}

float MergeTableHelper::GetNectarValue(const std::string& itemID) const {
    const ItemData* item = _dataStore.ItemData().TryGet(itemID);
    const float nectarPrice = _dataStore.ItemData().Get(CurrencyType::Nectar).HCValue;
    // An HCValue of 10 against a nectar price of 4 gives 2.5. A price of zero or less gives 0 and
    // is never divided by.
    return item && nectarPrice > 0 ? item->HCValue / nectarPrice : 0;
}

}  // namespace Quillmere
