#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

// The median milliseconds that a call of each takes. They take turns, so a busy machine slows all alike.
std::vector<double> MedianMilliseconds(const std::vector<std::function<void()>>& contenders);

// The share of one core, in percent, that the process uses while it repeats the call for so long.
double PercentOfACore(std::chrono::seconds span, const std::function<void()>& call);

// Prints one figure with its limit, and what it was measured against.
void Report(std::string_view what, double figure, double limit, std::string_view detail = {});
void ReportAtLeast(std::string_view what, double figure, double least, std::string_view detail = {});
// Those reported so far that missed their limits.
const std::vector<std::string>& Misses();
void AddMiss(std::string what);

using Stopwatch = std::chrono::steady_clock;

// The milliseconds from then to now.
double MillisecondsSince(Stopwatch::time_point start);

// The value at that share of the way up the sorted times, as 0.99 for the 99th percentile.
double Percentile(std::vector<double> times, double share);
double Median(std::vector<double> times);

// Runs the call in a process of its own, so that what it measures of a start-up or of memory is its own,
// and hands back the numbers that it returns. Misses that the child reported count here.
std::vector<double> InChildProcess(const std::function<std::vector<double>()>& call);

// The process's memory in MiB: its peak resident set, its resident set, and the heap that it has in use.
double PeakMemory();
double ResidentMemory();
double HeapInUse();

}  // namespace Quillmere
