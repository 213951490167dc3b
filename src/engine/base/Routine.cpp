/*
 * Moves control between the frames of a run: awaiting a routine continues in its frame, its end
 * continues in the caller's, and a Wait leaves the run a test that tells when to go on. Handles
 * refer to a run weakly and do not keep it alive between calls.
 */
#include "engine/base/Routine.h"

#include "engine/base/RoutineRun.h"

namespace Quillmere {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
    return finished.promise().run->ContinueIn(finished.promise().caller);
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    _frame.promise().caller = caller;
    // Set before the awaited body starts, since its own waits reach the run through its promise.
    _frame.promise().run = caller.promise().run;
    return caller.promise().run->ContinueIn(_frame);
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().run->isWaitOver = std::move(_isOver);
}

Wait NextFrame() {
    return Wait([](const Wait::Waited&) { return true; });
}

Wait Seconds(float seconds) {
    // Sixty steps of a sixtieth must make a second, whichever way the floats round.
    constexpr double TOLERANCE = 1e-4;
    // For a wait of 1 second, 0.99995 counted seconds are enough and 0.9998 are not.
    return Wait([seconds](const Wait::Waited& waited) { return waited.seconds + TOLERANCE >= seconds; });
}

Wait RealSeconds(double seconds) {
    return Wait([seconds](const Wait::Waited& waited) { return waited.realSeconds >= seconds; });
}

Wait Until(std::function<bool()> condition) {
    return Wait([condition = std::move(condition)](const Wait::Waited&) { return condition(); });
}

bool RoutineHandle::IsRunning() const {
    auto run = _run.lock();
    return run && !run->isOver;
}

void RoutineHandle::Stop() {
    if (auto run = _run.lock()) run->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // The copy lets the wait outlast the handle it came from.
    return Until([other = *this] { return !other.IsRunning(); });
}

}  // namespace Quillmere
