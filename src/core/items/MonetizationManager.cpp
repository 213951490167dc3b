/*
 * Prices the skipping of a wait: nothing up to the threshold, then by the minute, rounded up.
 */
#include "core/items/MonetizationManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillmere {

int MonetizationManager::GetHCHurryCostForSeconds(double seconds) {
    if (seconds <= FREE_HURRY_THRESHOLD) return 0;

    // A saved timer can claim any duration.
    constexpr double MAX_COST = std::numeric_limits<int>::max();
    // 90 seconds give 1.5 minutes and cost 2.
    const double minutes = std::ceil(static_cast<float>(std::min(seconds, MAX_COST * 60)) / 60.0f);
    // Float rounding can lift the capped quotient to 2147483648, one more than an int holds, hence
    // the second cap.
    return static_cast<int>(std::min(minutes, MAX_COST));
}

}  // namespace Quillmere
