#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/base/Routine.h"

namespace Quillmere {

// One started routine with those nested in it. Shared by Routine and Scheduler, and used by nothing else.
struct RoutineRun {
    Routine root;
    Routine::Frame innermost;
    Subscription ownerEnded;

    Wait::Test isWaitOver;
    std::uint64_t waitFrame = 0;
    double waitStart = 0;
    std::chrono::nanoseconds waitRealStart{};

    bool isStepping = false;
    bool isOver = false;

    void Stop() {
        isOver = true;
        if (isStepping) return;
        ownerEnded.Reset();
        isWaitOver = nullptr;
        // Moved out first: a guard in the dying frame may stop this very routine again.
        Routine dying = std::move(root);
    }

    std::coroutine_handle<> ContinueIn(Routine::Frame frame) {
        if (!frame || isOver) return std::noop_coroutine();
        innermost = frame;
        return frame;
    }
};

}  // namespace Quillmere
