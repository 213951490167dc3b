#pragma once

#include <cstdint>
#include <string>

#include "core/collections/ObservableDictionary.h"
#include "engine/base/Strings.h"

namespace Quillmere {

// A count that would fall below zero or outgrow an int.
class InvalidItemAmountException : public ArgumentError {
public:
    explicit InvalidItemAmountException(std::int64_t amount)
        : ArgumentError("InventoryItems does not allow items to have an amount of {}", amount) {}
};

// One category of the inventory: counts by item ID, in any letter case. A failed change changes nothing.
class InventoryItems : public ObservableDictionary<std::string, int, IgnoreCase, IgnoreCase> {
public:
    // 0 for an item that is not held.
    int GetAmount(const std::string& itemID) const;

    void Set(const std::string& itemID, std::int64_t amount);
    void AddAmount(const std::string& itemID, int amountToAdd);
    // Removing the last one removes the entry.
    void RemoveAmount(const std::string& itemID, int amountToRemove);
};

using InventoryCategories = ObservableDictionary<std::string, InventoryItems, IgnoreCase, IgnoreCase>;

}  // namespace Quillmere
