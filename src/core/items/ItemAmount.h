#pragma once

#include <boost/describe.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

// So many of one item. Every cost and reward is a list of these.
struct ItemAmount {
    std::string ItemID;
    int Amount = 0;

    // Only for reading a save; the other two refuse a count below 1.
    ItemAmount() = default;
    ItemAmount(std::string_view itemID, int amount);
    // From the data files' form, "ITEM_NECTAR:2".
    explicit ItemAmount(std::string_view dataString);

    // Reads the part after the colon, which may have a sign and white space around it.
    static int ParseAmount(std::string_view text);

    bool operator==(const ItemAmount&) const = default;
};
BOOST_DESCRIBE_STRUCT(ItemAmount, (), (ItemID, Amount))

using ItemCollection = std::vector<ItemAmount>;

ItemCollection ParseItemCollection(std::span<const std::string> dataStrings);

}  // namespace Quillmere
