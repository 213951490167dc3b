/*
 * Drives routines step by step: Start runs one up to its first wait, and Tick later resumes those
 * whose wait test passes. Both go through Step, which stamps the run with the frame and the two
 * clock readings that IsDue measures from. Stopping a run ends it but leaves it in the list, which
 * Tick clears after its loop.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/RoutineRun.h"
#include "engine/platform/Clock.h"

namespace Quillmere {

Scheduler::Scheduler(const FrameTime& time, const Clock& clock, Log& log)
    : _time(time), _clock(clock), _log(log) {}

Scheduler::~Scheduler() {
    StopAll();
}

RoutineHandle Scheduler::Start(Owner& owner, Routine routine) {
    if (!routine._frame || !owner.IsAlive()) return {};

    auto run = std::make_shared<RoutineRun>();
    // The frame is read before the move below hands the routine to the run.
    routine._frame.promise().run = run.get();
    run->innermost = routine._frame;
    run->root = std::move(routine);
    run->ownerEnded = owner.WhenEnded([handle = RoutineHandle(run)]() mutable { handle.Stop(); });
    _runs.push_back(run);
    Step(*run);
    return RoutineHandle(run);
}

void Scheduler::Tick() {
    const auto now = _clock.Uptime();
    // By index: a step may start more routines.
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        RoutineRun& run = *_runs[i];
        if (IsDue(run, now)) Step(run);
    }
    std::erase_if(_runs, [](const auto& run) { return run->isOver; });
}

void Scheduler::StopAll() {
    for (std::size_t i = 0; i < _runs.size(); ++i) _runs[i]->Stop();
}

bool Scheduler::IsDue(RoutineRun& run, std::chrono::nanoseconds now) {
    // A run already stepped in this frame waits for the next, so a routine started during Tick is
    // not stepped twice.
    if (run.isOver || run.waitFrame == _time.index) return false;

    const Wait::Waited waited{_time.elapsed - run.waitStart, TotalSeconds(now - run.waitRealStart)};
    bool isDue = false;
    if (!_log.Catching([&] { isDue = run.isWaitOver(waited); })) run.Stop();
    return isDue && !run.isOver;
}

void Scheduler::Step(RoutineRun& run) {
    // While this is set, Stop only marks the run, because a frame that is executing must not be
    // destroyed. The Stop after the resume does the rest.
    run.isStepping = true;
    run.innermost.resume();
    run.isStepping = false;

    // A routine that stopped itself may have ended in a nested frame, whose exception nobody rethrew.
    const std::exception_ptr exception = run.innermost.promise().exception;
    if (run.isOver || run.innermost.done()) run.Stop();
    if (exception) _log.Exception(exception);

    run.waitFrame = _time.index;
    run.waitStart = _time.elapsed;
    run.waitRealStart = _clock.Uptime();
}

}  // namespace Quillmere
