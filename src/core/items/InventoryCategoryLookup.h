#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Strings.h"

namespace Quillmere {

// From an item's ID, in any letter case, to its InventoryCategoryType.
using InventoryCategoryLookup = std::unordered_map<std::string, std::string, IgnoreCase, IgnoreCase>;

}  // namespace Quillmere
