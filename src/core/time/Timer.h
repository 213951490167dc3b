#pragma once

#include <functional>
#include <memory>

#include "core/time/TimerSaveData.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Routine.h"

namespace Quillmere {

class GameCore;
class TimeManager;

// A wait that survives the game being closed, because it is only a start on the game clock and a duration.
// It never reports inside the call that makes it. Dropping a timer cleans it up, also from its own listener.
class Timer final : public std::enable_shared_from_this<Timer> {
public:
    class Factory {
    public:
        Factory(GameCore& gameCore, TimeManager& timeManager, Log& log)
            : _gameCore(gameCore), _timeManager(timeManager), _log(log) {}

        std::shared_ptr<Timer> Create(double duration, bool isRepeating) const {
            return Create(duration, {}, isRepeating);
        }
        std::shared_ptr<Timer> Create(double duration, std::function<void()> onTimeElapsedListener,
                                      bool isRepeating) const;
        // Test the record's IsValid first.
        std::shared_ptr<Timer> Create(const TimerSaveData& saveData,
                                      std::function<void()> onTimeElapsedListener = {}) const;

    private:
        GameCore& _gameCore;
        TimeManager& _timeManager;
        Log& _log;
    };

    Event<> OnTimeElapsed;
    // Repeating timers only, after OnTimeElapsed: how many whole periods have passed.
    Event<int> OnTimeElapsedAccumulated;

    ~Timer() { Cleanup(); }

    const TimerSaveData& SaveData() const { return _saveData; }
    double Duration() const { return _saveData.Duration; }
    bool IsRepeating() const { return _saveData.IsRepeating; }
    DateTime StartTime() const { return _saveData.StartTime.DateTime; }
    DateTime EndTime() const;
    double SecondsElapsed() const;
    // Negative once the end has passed.
    double SecondsRemaining() const;
    bool IsComplete() const { return _hasEnded || SecondsRemaining() <= 0; }

    // A run that this ends is reported inside the call.
    void HurryTimeByAmount(TimeSpan timeHurried);
    void HurryTimerFully();
    // The timer never reports again.
    void Cleanup();

private:
    Timer(const TimerSaveData& saveData, GameCore& gameCore, TimeManager& timeManager, Log& log)
        : _saveData(saveData), _gameCore(gameCore), _timeManager(timeManager), _log(log) {}

    bool IsRunning() const { return _timeCheated.IsActive(); }
    void StartWaiting();
    Routine WaitForEnd(double seconds);
    void EndRun();
    void Repeat();

    TimerSaveData _saveData;
    GameCore& _gameCore;
    TimeManager& _timeManager;
    Log& _log;
    RoutineHandle _timer;
    Subscription _timeCheated;
    Subscription _listener;
    bool _hasEnded = false;
};

// What an owner saves for a timer that it may not have.
std::optional<TimerSaveData> SaveDataOf(const std::shared_ptr<Timer>& timer);

}  // namespace Quillmere
