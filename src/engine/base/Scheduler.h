#pragma once

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Owner.h"
#include "engine/base/Routine.h"
#include "engine/base/Time.h"

namespace Quillmere {

class Clock;

// Runs routines, each for as long as its owner lives, in the order they were started.
class Scheduler {
public:
    Scheduler(const FrameTime& time, const Clock& clock, Log& log);
    ~Scheduler();

    // Runs the first step inside the call. The routine's exception is logged and ends only the routine.
    RoutineHandle Start(Owner& owner, Routine routine);

    void Tick();
    void StopAll();

private:
    void Step(RoutineRun& run);
    bool IsDue(RoutineRun& run, std::chrono::nanoseconds now);

    const FrameTime& _time;
    const Clock& _clock;
    Log& _log;
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace Quillmere
