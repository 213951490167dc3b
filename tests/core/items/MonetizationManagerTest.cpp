/*
 * Tests the price of skipping a wait at the edges of its steps.
 */
#include <gmock/gmock.h>

#include "core/items/MonetizationManager.h"

namespace Quillmere {
namespace {

TEST(MonetizationManager, HurryingIsFreeForHalfAMinuteAndThenCostsOneForEachMinuteBegun) {
    // Up to and including 30 seconds costs nothing. Beyond that, minutes are rounded up: 60
    // seconds cost 1, 60.5 cost 2, and 3600 cost 60. A price too large for an int stops at the
    // largest int.
    const std::pair<double, int> prices[] = {{-5, 0},
                                             {30, 0},
                                             {30.001, 1},
                                             {60, 1},
                                             {60.5, 2},
                                             {3600, 60},
                                             {1e300, std::numeric_limits<int>::max()}};
    for (const auto& [seconds, price] : prices) {
        EXPECT_EQ(MonetizationManager::GetHCHurryCostForSeconds(seconds), price) << seconds;
    }
}

}  // namespace
}  // namespace Quillmere
