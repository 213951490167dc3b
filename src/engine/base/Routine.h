#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Quillmere {

struct RoutineRun;

// A sequence that unfolds over frames: a member or free function that uses co_await. Never a capturing
// lambda, and arguments by value: both would dangle after the first wait.
//
// It does nothing until a Scheduler starts it or another routine awaits it. An awaited routine runs at
// once, costs no frame of its own and passes its exception up.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    // A routine that has nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// What a routine awaits. It is first tested in the next frame, so every wait lasts at least one.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    struct Waited {
        double seconds;
        double realSeconds;
    };
    using Test = std::function<bool(const Waited&)>;

    explicit Wait(Test isOver) : _isOver(std::move(isOver)) {}

    void await_suspend(Routine::Frame frame);

private:
    Test _isOver;
};

Wait NextFrame();
Wait Seconds(float seconds);
// Counts time spent suspended and in slow frames, which Seconds does not.
Wait RealSeconds(double seconds);
Wait Until(std::function<bool()> condition);

// Refers to a started routine. Awaiting it waits until that routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Destroys the routine's frame, and with it its guards. One that is in the middle of a step is
    // destroyed when the step reaches its next co_await.
    void Stop();

    Wait operator co_await() const;

private:
    friend class Scheduler;

    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    std::weak_ptr<RoutineRun> _run;
};

}  // namespace Quillmere
