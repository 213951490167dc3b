#pragma once

#include <cstdint>
#include <random>

#include "engine/base/Error.h"

namespace Quillmere {

// The source of chance. Tests replace it to choose the rolls.
class Random {
public:
    virtual ~Random() = default;

    // Uniform in [0, 1].
    virtual float Value() = 0;
    // Uniform in [min, maxExclusive); min when that range is empty.
    virtual int Range(int min, int maxExclusive) = 0;

    // Uniform in [min, max].
    float Between(float min, float max) { return min + (max - min) * Value(); }
    // One of the list's elements, each as likely as the next. An empty list throws.
    template <class List>
    const auto& Pick(const List& list) {
        if (list.empty()) throw ArgumentError("There is nothing to pick from.");
        return list[Range(0, static_cast<int>(list.size()))];
    }
};

// The same seed gives the same rolls on every machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}

    float Value() override {
        constexpr std::uint64_t STEPS = 1 << 24;
        return static_cast<float>(_engine() % (STEPS + 1)) / STEPS;
    }

    int Range(int min, int maxExclusive) override {
        if (maxExclusive <= min) return min;
        const std::uint64_t count = std::int64_t{maxExclusive} - min;
        return static_cast<int>(min + static_cast<std::int64_t>(_engine() % count));
    }

private:
    std::mt19937_64 _engine;
};

}  // namespace Quillmere
