/*
 * Times calls, reads the process's memory and judges figures against limits. Report and
 * ReportAtLeast pass their verdict to Print, which writes a line and puts the name of a failed
 * figure in one process-wide list. InChildProcess forks, runs a callback there and brings its
 * numbers and misses back through a pipe, so the parent's list covers both processes. The list has
 * no lock.
 */
#include "Measure.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere {
namespace {

constexpr int ROUNDS = 10;
constexpr int WARM_UP_CALLS = 5;
constexpr int TIMED_CALLS = 30;

std::vector<std::string> misses;

// A line of /proc/self/status, in MiB.
double StatusMemory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon check keeps a field from matching a longer one that begins alike. The kernel
        // gives kB, so 204800 comes out as 200 MiB.
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw Error("The system does not tell the process's {}.", field);
}

void Print(std::string_view what, double figure, bool isMet, std::string_view limit,
           std::string_view detail) {
    fmt::print("{:<6}{:<52}{:>7.3g}  ({})  {}\n", isMet ? "ok" : "MISS", what, figure, limit, detail);
    std::fflush(stdout);
    if (!isMet) AddMiss(std::string(what));
}

}  // namespace

std::vector<double> MedianMilliseconds(const std::vector<std::function<void()>>& contenders) {
    std::vector<std::vector<double>> samples(contenders.size());
    // Two contenders make 20 turns in the order 0, 1, 0, 1, and each ends with 300 samples. With
    // no contenders there are no turns, so the modulo never divides by zero.
    for (std::size_t turn = 0; turn < ROUNDS * contenders.size(); ++turn) {
        const std::size_t index = turn % contenders.size();
        // Calls below zero warm the caches and are not kept.
        for (int call = -WARM_UP_CALLS; call < TIMED_CALLS; ++call) {
            const auto start = Stopwatch::now();
            contenders[index]();
            const double taken = MillisecondsSince(start);
            if (call >= 0) samples[index].push_back(taken);
        }
    }

    std::vector<double> medians;
    for (std::vector<double>& times : samples) medians.push_back(Median(std::move(times)));
    return medians;
}

double PercentOfACore(std::chrono::seconds span, const std::function<void()>& call) {
    const auto start = Stopwatch::now();
    const std::clock_t usedBefore = std::clock();
    while (Stopwatch::now() - start < span) call();
    // std::clock counts the processor time of all the process's threads, so the share can pass
    // 100. Using 0.03 s over 3 s gives 1.
    const double used = static_cast<double>(std::clock() - usedBefore) / CLOCKS_PER_SEC;
    return 100 * used / std::chrono::duration<double>(Stopwatch::now() - start).count();
}

void Report(std::string_view what, double figure, double limit, std::string_view detail) {
    // A figure equal to the limit passes. NaN compares false and so counts as a miss.
    Print(what, figure, figure <= limit, fmt::format("at most {:g}", limit), detail);
}

void ReportAtLeast(std::string_view what, double figure, double least, std::string_view detail) {
    Print(what, figure, figure >= least, fmt::format("at least {:g}", least), detail);
}

const std::vector<std::string>& Misses() {
    return misses;
}

void AddMiss(std::string what) {
    misses.push_back(std::move(what));
}

double Percentile(std::vector<double> times, double share) {
    if (times.empty()) throw Error("There are no times to take a percentile of.");
    std::ranges::sort(times);
    // No average is taken: of four times, a share of 0.5 picks index 2, the upper middle one. The
    // cap keeps a share of 1 inside the list; a share must not be negative.
    return times[std::min(times.size() - 1,
                          static_cast<std::size_t>(share * static_cast<double>(times.size())))];
}

double Median(std::vector<double> times) {
    return Percentile(std::move(times), 0.5);
}

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

std::vector<double> InChildProcess(const std::function<std::vector<double>()>& call) {
    int ends[2];
    if (pipe(ends) != 0) throw Error("Cannot open a pipe to a child process.");
    // Text still buffered would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw Error("Cannot start a child process.");
    if (child == 0) {
        close(ends[0]);
        misses.clear();  // the parent's own, which it holds already
        int status = 0;
        try {
            const std::vector<double> values = call();
            // The count of numbers, the numbers, and the names of the misses, a line each.
            const std::uint64_t count = values.size();
            std::string message(reinterpret_cast<const char*>(&count), sizeof count);
            message.append(reinterpret_cast<const char*>(values.data()), count * sizeof(double));
            for (const std::string& miss : misses) message += miss + '\n';
            if (write(ends[1], message.data(), message.size()) != static_cast<ssize_t>(message.size()))
                status = 1;
        } catch (const std::exception& error) {
            std::cerr << "bench: " << error.what() << '\n';
            status = 1;
        }
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors that the child inherited from the parent,
        // hence the flush by hand before it.
        _exit(status);
    }
    // While the parent held this end open, its read loop would never see the end of the data.
    close(ends[1]);
    std::string bytes;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
    close(ends[0]);
    int status = 0;
    // Waits only after the pipe is drained, since a child with a message larger than the pipe
    // holds would block in its write and never exit.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error("A measurement in a child process failed.");

    std::uint64_t count = 0;
    if (bytes.size() < sizeof count) throw Error("A child process gave back nothing.");
    std::memcpy(&count, bytes.data(), sizeof count);
    // Two numbers end at byte 8 + 2 * 8 = 24, and the names of the misses start there.
    const std::size_t numbersEnd = sizeof count + count * sizeof(double);
    if (bytes.size() < numbersEnd) throw Error("A child process gave back too little.");
    std::vector<double> values(count);
    std::memcpy(values.data(), bytes.data() + sizeof count, count * sizeof(double));
    // Each name ends in a newline, so an empty piece can follow the last one. A name must not hold
    // a newline itself.
    for (const std::string_view miss : Split(std::string_view(bytes).substr(numbersEnd), '\n')) {
        if (!miss.empty()) AddMiss(std::string(miss));
    }
    return values;
}

double PeakMemory() {
    return StatusMemory("VmHWM");
}

double ResidentMemory() {
    return StatusMemory("VmRSS");
}

double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

}  // namespace Quillmere
