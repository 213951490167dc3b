#pragma once

#include <array>

namespace Quillmere::CurrencyType {

inline constexpr const char* HC = "ITEM_HC";  // the hard currency, Zav Urode
inline constexpr const char* Energy = "ITEM_ENERGY";
inline constexpr const char* MaxEnergy = "ITEM_MAXENERGY";  // on top of the base cap
inline constexpr const char* Nectar = "ITEM_NECTAR";
inline constexpr const char* XP = "ITEM_XP";
inline constexpr const char* Petal = "ITEM_PETAL";

// What the inventory files as currency. Petals stay an ordinary item.
inline constexpr std::array All = {HC, Energy, MaxEnergy, Nectar, XP};

}  // namespace Quillmere::CurrencyType
