#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quillmere {

// The nearest int. Saved counters can hold anything, so what is derived from them goes through here.
constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace Quillmere
