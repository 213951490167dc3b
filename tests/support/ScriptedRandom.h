#pragma once

#include <deque>

#include "engine/platform/Random.h"

namespace Quillmere {

// Gives the rolls that a test has queued, and seeded ones after those.
struct ScriptedRandom final : SeededRandom {
    std::deque<float> values;
    std::deque<int> ranges;

    ScriptedRandom() : SeededRandom(1) {}

    float Value() override { return values.empty() ? SeededRandom::Value() : Pop(values); }
    int Range(int min, int maxExclusive) override {
        return ranges.empty() ? SeededRandom::Range(min, maxExclusive) : Pop(ranges);
    }

private:
    template <class T>
    static T Pop(std::deque<T>& queue) {
        const T front = queue.front();
        queue.pop_front();
        return front;
    }
};

}  // namespace Quillmere
