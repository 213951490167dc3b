/*
 * Works out each new count in 64 bits and hands it to Set, whose range check decides whether it is
 * stored. A refused change throws before the dictionary is touched.
 */
#include "core/items/InventoryItems.h"

#include <limits>

namespace Quillmere {

int InventoryItems::GetAmount(const std::string& itemID) const {
    const int* amount = TryGetValue(itemID);
    return amount ? *amount : 0;
}

void InventoryItems::Set(const std::string& itemID, std::int64_t amount) {
    if (amount < 0 || amount > std::numeric_limits<int>::max()) throw InvalidItemAmountException(amount);
    ObservableDictionary::Set(itemID, static_cast<int>(amount));
}

void InventoryItems::AddAmount(const std::string& itemID, int amountToAdd) {
    if (amountToAdd < 0) throw ArgumentError("Cannot Add a negative amount.");
    if (amountToAdd == 0) throw ArgumentError("Cannot Add zero amount.");
    // Widened before the addition: 2147483647 + 1 reaches Set as 2147483648 and is refused, where
    // an int would overflow.
    Set(itemID, std::int64_t{GetAmount(itemID)} + amountToAdd);
}

void InventoryItems::RemoveAmount(const std::string& itemID, int amountToRemove) {
    if (amountToRemove < 0) throw ArgumentError("Cannot Remove a negative amount.");
    if (amountToRemove == 0) throw ArgumentError("Cannot Remove zero amount.");

    const std::int64_t left = std::int64_t{GetAmount(itemID)} - amountToRemove;
    // Set's check lets 0 through, so the last one is handled here. Holding 3 and removing 5 leaves
    // -2, which Set refuses.
    if (left == 0) {
        Remove(itemID);
    } else {
        Set(itemID, left);
    }
}

}  // namespace Quillmere
