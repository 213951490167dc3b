#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/Time.h"

namespace Quillmere::DateTimeExtensions {

// The first second of the year 1 and the last of the year 9999.
inline constexpr std::int64_t MIN_TIMESTAMP = -62'135'596'800;
inline constexpr std::int64_t MAX_TIMESTAMP = 253'402'300'799;

// Clamped to the years 1 to 9999, where no arithmetic on dates overflows.
constexpr DateTime ToDateTime(std::int64_t unixTimestamp) {
    return DateTime(std::chrono::seconds(std::clamp(unixTimestamp, MIN_TIMESTAMP, MAX_TIMESTAMP)));
}

// To the nearest second; a half goes to the even one.
constexpr std::int64_t ToUnixTimestamp(DateTime date) {
    return std::chrono::round<std::chrono::seconds>(date.time_since_epoch()).count();
}

constexpr double SecondsSinceEpoch(DateTime date) {
    return TotalSeconds(date.time_since_epoch());
}

}  // namespace Quillmere::DateTimeExtensions
