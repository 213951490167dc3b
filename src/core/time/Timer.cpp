/*
 * Waits in real seconds through a routine, while the record keeps the run's start on the game
 * clock. A timer begins in the Create that takes a record, and StartWaiting starts the routine
 * that leads to EndRun. EndRun reports; a repeating timer then goes on to Repeat and waits again,
 * while a one-shot timer has been cleaned up before the report. A timer counts as running while
 * its subscription to OnTimeCheated stands, so Cleanup ends it for good.
 */
#include "core/time/Timer.h"

#include "core/lifecycle/GameCore.h"
#include "core/time/TimeManager.h"

namespace Quillmere {
namespace {

constexpr double EARLIEST_END = 0.95;    // of the duration
constexpr double PERIOD_MARGIN = 0.001;  // seconds
// A saved duration can be any number; dates must not overflow.
constexpr double LONGEST_SPAN = TotalSeconds(std::chrono::years(10000));

TimeSpan ToSpan(double seconds) {
    return std::chrono::round<TimeSpan>(
        std::chrono::duration<double>(std::clamp(seconds, -LONGEST_SPAN, LONGEST_SPAN)));
}

}  // namespace

std::shared_ptr<Timer> Timer::Factory::Create(double duration, std::function<void()> onTimeElapsedListener,
                                              bool isRepeating) const {
    return Create({{_timeManager.Time()}, duration, isRepeating}, std::move(onTimeElapsedListener));
}

std::shared_ptr<Timer> Timer::Factory::Create(const TimerSaveData& saveData,
                                              std::function<void()> onTimeElapsedListener) const {
    // Repeat divides by the duration, so a repeating timer cannot have 0. A one-shot timer can.
    if (!saveData.IsValid() || (saveData.IsRepeating && saveData.Duration == 0)) {
        throw ArgumentError("A timer's duration is out of range: {}", saveData.Duration);
    }
    const std::shared_ptr<Timer> timer(new Timer(saveData, _gameCore, _timeManager, _log));
    timer->_timeCheated = _timeManager.OnTimeCheated.Subscribe(timer.get(), &Timer::HurryTimeByAmount);
    if (onTimeElapsedListener)
        timer->_listener = timer->OnTimeElapsed.Subscribe(std::move(onTimeElapsedListener));
    timer->StartWaiting();
    return timer;
}

DateTime Timer::EndTime() const {
    return StartTime() + ToSpan(Duration());
}

double Timer::SecondsElapsed() const {
    return TotalSeconds(_timeManager.Time() - StartTime());
}

double Timer::SecondsRemaining() const {
    return TotalSeconds(EndTime() - _timeManager.Time());
}

void Timer::HurryTimeByAmount(TimeSpan timeHurried) {
    if (!IsRunning()) return;
    _saveData.StartTime.DateTime -= timeHurried;
    _timer.Stop();
    IsComplete() ? EndRun() : StartWaiting();
}

void Timer::HurryTimerFully() {
    HurryTimeByAmount(EndTime() - _timeManager.Time());
}

void Timer::Cleanup() {
    _timeCheated.Reset();
    _timer.Stop();
}

void Timer::StartWaiting() {
    _timer.Stop();
    // A saved start lies in the future if the device's clock was set back while the game was closed.
    const double seconds = IsRepeating() ? std::min(SecondsRemaining(), Duration()) : SecondsRemaining();
    // A repeating timer of 60 s whose start lies an hour ahead waits 60 s and not 3,660.
    _timer = _gameCore.StartRoutine(WaitForEnd(seconds));
}

Routine Timer::WaitForEnd(double seconds) {
    co_await RealSeconds(seconds);
    EndRun();
}

void Timer::EndRun() {
    // A listener may drop the last outside reference. This one keeps the timer alive until the
    // end, and a count of 1 then tells that nobody else holds it.
    const auto self = shared_from_this();
    if (!IsRepeating()) {
        // The wall clock may lag the real wait, so being complete is remembered and not read off it.
        _hasEnded = true;
        // Done before the report, so that a listener which hurries this timer cannot cause a
        // second one.
        Cleanup();
    }
    OnTimeElapsed.Raise();
    const bool wasDropped = self.use_count() == 1;
    if (IsRunning() && !wasDropped) Repeat();
}

void Timer::Repeat() {
    const double elapsed = SecondsElapsed();
    if (elapsed < EARLIEST_END * Duration()) {
        // The device's clock was set back. The real wait has passed all the same.
        _log.Warning("Timer finished way too early. Was supposed to take {}, only took {}!", Duration(),
                     elapsed);
    }
    // With a duration of 60 and 150 elapsed, counted is 150.001: 2 periods are reported and the
    // new start lies 30 s back. The margin lets a reading less than a millisecond short of two
    // periods count as two.
    const double counted = std::max(elapsed, Duration()) + PERIOD_MARGIN;
    // The cap keeps the cast to int defined when the duration is tiny.
    const double periods = std::min<double>(counted / Duration(), std::numeric_limits<int>::max());
    const double intoNextPeriod = std::fmod(counted, Duration()) - PERIOD_MARGIN;

    OnTimeElapsedAccumulated.Raise(static_cast<int>(periods));
    if (!IsRunning()) return;
    _saveData.StartTime.DateTime = _timeManager.Time() - ToSpan(intoNextPeriod);
    StartWaiting();
}

std::optional<TimerSaveData> SaveDataOf(const std::shared_ptr<Timer>& timer) {
    return timer ? std::optional(timer->SaveData()) : std::nullopt;
}

}  // namespace Quillmere
