/*
 * Names the categories of the inventory as string constants, and gathers them in one array for
 * code that goes through the whole set.
 */
#pragma once

#include <array>

namespace Quillmere::InventoryCategoryType {

inline constexpr const char* Flower = "Flower";
inline constexpr const char* Currency = "Currency";
inline constexpr const char* Item = "Item";
inline constexpr const char* Recipe = "Recipe";
inline constexpr const char* Tree = "Tree";
inline constexpr const char* ItemBundle = "ItemBundle";
inline constexpr const char* UpgradeToken = "UpgradeToken";
inline constexpr const char* DiscoveryToken = "DiscoveryToken";
inline constexpr const char* Bee = "Bee";
inline constexpr const char* ForestFriend = "ForestFriend";

// The size follows from the list, so a new category must be added here by hand as well. The
// elements are pointers: compare their text, not the pointers.
inline constexpr std::array All = {Flower,     Currency,     Item,           Recipe, Tree,
                                   ItemBundle, UpgradeToken, DiscoveryToken, Bee,    ForestFriend};

}  // namespace Quillmere::InventoryCategoryType
