#pragma once

namespace Quillmere {

// What things cost in hard currency.
class MonetizationManager {
public:
    static constexpr int FREE_HURRY_THRESHOLD = 30;  // seconds

    // One for each minute begun.
    static int GetHCHurryCostForSeconds(double seconds);
};

}  // namespace Quillmere
