#include "Measure.h"

#include <fmt/format.h>

#include <ctime>

namespace Quillmere {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int ROUNDS = 10;
constexpr int WARM_UP_CALLS = 5;
constexpr int TIMED_CALLS = 30;

}  // namespace

std::vector<double> MedianMilliseconds(const std::vector<std::function<void()>>& contenders) {
    std::vector<std::vector<double>> samples(contenders.size());
    for (std::size_t turn = 0; turn < ROUNDS * contenders.size(); ++turn) {
        const std::size_t index = turn % contenders.size();
        for (int call = -WARM_UP_CALLS; call < TIMED_CALLS; ++call) {
            const auto start = Stopwatch::now();
            contenders[index]();
            const std::chrono::duration<double, std::milli> taken = Stopwatch::now() - start;
            if (call >= 0) samples[index].push_back(taken.count());
        }
    }

    std::vector<double> medians;
    for (std::vector<double>& times : samples) {
        std::ranges::sort(times);
        medians.push_back(times[times.size() / 2]);
    }
    return medians;
}

double PercentOfACore(std::chrono::seconds span, const std::function<void()>& call) {
    const auto start = Stopwatch::now();
    const std::clock_t usedBefore = std::clock();
    while (Stopwatch::now() - start < span) call();
    const double used = static_cast<double>(std::clock() - usedBefore) / CLOCKS_PER_SEC;
    return 100 * used / std::chrono::duration<double>(Stopwatch::now() - start).count();
}

void Report(std::string_view what, double figure, double limit, std::string_view detail) {
    fmt::print("{:<6}{:<52}{:>7.3g}  (at most {:g})  {}\n", figure <= limit ? "ok" : "MISS", what, figure,
               limit, detail);
}

}  // namespace Quillmere
