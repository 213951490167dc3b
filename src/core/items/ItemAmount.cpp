/*
 * Builds item counts from an ID and a number, or from text that holds both, and throws on
 * malformed text or a count below 1.
 */
#include "core/items/ItemAmount.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere {

ItemAmount::ItemAmount(std::string_view itemID, int amount) : ItemID(itemID), Amount(amount) {
    if (amount <= 0) throw ArgumentError("ItemAmount cannot have an item amount <= 0");
}

ItemAmount::ItemAmount(std::string_view dataString) {
    const auto pieces = Split(dataString, ':');
    // Text without a colon gives one piece and "ITEM_NECTAR:2:3" gives three; both are refused.
    if (pieces.size() != 2) {
        throw ArgumentError(
            "dataString must contain a single ':' separating an item ID (lhs) and a number (rhs). "
            "Data provided: \"{}\"",
            dataString);
    }
    ItemID = pieces[0];
    Amount = ParseAmount(pieces[1]);
    // ParseAmount lets zero and negative numbers through, so "ITEM_NECTAR:0" gets this far and
    // fails here.
    if (Amount <= 0) throw ArgumentError("ItemAmount cannot have an item Amount <= 0");
}

int ItemAmount::ParseAmount(std::string_view text) {
    std::string_view number = Trim(text);
    if (number.starts_with('+')) number.remove_prefix(1);
    if (const auto amount = ParseNumber<int>(number)) return *amount;
    throw ArgumentError("\"{}\" is not a 32-bit whole number.", text);
}

// Each string goes through the explicit text constructor, so a single bad one throws and no list
// is returned.
ItemCollection ParseItemCollection(std::span<const std::string> dataStrings) {
    return ItemCollection(dataStrings.begin(), dataStrings.end());
}

}  // namespace Quillmere
