#pragma once

#include <string>
#include <vector>

#include "core/data/BaseData.h"
#include "core/items/ItemAmount.h"

namespace Quillmere {

struct ItemBundleDataRaw : BaseData {
    std::string Name;
    std::string Plural;
    std::string Description;
    std::vector<std::string> ItemSelection1;
    std::vector<std::string> ItemSelection2;
    std::vector<std::string> ItemSelection3;
};
BOOST_DESCRIBE_STRUCT(ItemBundleDataRaw, (BaseData),
                      (Name, Plural, Description, ItemSelection1, ItemSelection2, ItemSelection3))

// A parcel that is opened onto the merge table. Its contents are drawn from each selection that has entries.
struct ItemBundleData : BaseData {
    std::string Name;
    std::string Plural;
    std::string Description;
    ItemCollection ItemSelection1;
    ItemCollection ItemSelection2;
    ItemCollection ItemSelection3;

    static ItemBundleData Refine(const ItemBundleDataRaw& raw);
};

}  // namespace Quillmere
