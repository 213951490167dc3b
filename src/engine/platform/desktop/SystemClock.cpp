#include "engine/platform/desktop/SystemClock.h"

#include <ctime>

namespace Quillmere {

DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(DateTime moment) const {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    tzset();  // the player may have changed zones since the last call
    std::tm local{};
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

std::chrono::nanoseconds SystemClock::Uptime() const {
    std::timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);  // steady_clock stands still while the computer sleeps
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace Quillmere
