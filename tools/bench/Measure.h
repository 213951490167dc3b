#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

namespace Quillmere {

// The median milliseconds that a call of each takes. They take turns, so a busy machine slows all alike.
std::vector<double> MedianMilliseconds(const std::vector<std::function<void()>>& contenders);

// The share of one core, in percent, that the process uses while it repeats the call for so long.
double PercentOfACore(std::chrono::seconds span, const std::function<void()>& call);

// Prints one figure with its limit, and what it was measured against.
void Report(std::string_view what, double figure, double limit, std::string_view detail = {});

}  // namespace Quillmere
