/*
 * Passes messages to listeners and keeps their order even while an exception's trace is being
 * looked up. Without a resolver everything is raised inside the call. With one, an exception joins
 * a queue with a future for its trace, later messages queue behind it, and Deliver empties the
 * queue from the front. Only the resolver's tasks are guarded by a lock, so a log's own methods
 * belong on one thread.
 */
#include "engine/base/Log.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/Error.h"

namespace Quillmere {

// One thread for every trace: the names it reads from debug information stay with the thread.
class Log::Resolver {
public:
    Resolver() : _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

    ~Resolver() {
        _thread.request_stop();
        _changed.notify_all();
    }

    std::future<std::string> Add(CallTrace trace) {
        std::packaged_task<std::string()> task([trace = std::move(trace)] { return trace.Resolve(); });
        std::future<std::string> text = task.get_future();
        {
            const std::scoped_lock lock(_mutex);
            _tasks.push_back(std::move(task));
        }
        _changed.notify_one();
        return text;
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // After a stop request the wait still returns true while tasks remain, so the queue is
        // worked off before the thread ends.
        while (_changed.wait(lock, stop, [this] { return !_tasks.empty(); })) {
            std::packaged_task<std::string()> task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::packaged_task<std::string()>> _tasks;
    std::jthread _thread;  // last, so that it ends before what it uses goes
};

Log::Log() = default;

// Defined here, where Resolver is a complete type. Messages still waiting are not raised, so call
// DeliverAll first to have them.
Log::~Log() = default;

void Log::ResolveTracesAside() {
    if (!_resolver) _resolver = std::make_unique<Resolver>();
}

void Log::Exception(std::exception_ptr exception) {
    LogMessage message{.type = LogType::Exception};
    CallTrace trace;
    try {
        std::rethrow_exception(exception);
    } catch (const Quillmere::Error& error) {
        message.text = error.what();
        trace = error.Trace();
    } catch (const std::exception& foreign) {
        // Other libraries' exceptions carry no trace; where it was caught is the best we have.
        message.text = foreign.what();
        trace = CallTrace::Here();
    } catch (...) {
        message.text = "Unknown exception";
    }
    // Comes before the message is raised or queued. If a listener throws, the error about it goes
    // out ahead of the exception itself.
    try {
        OnException.Raise();
    } catch (const std::exception& failure) {
        Error("A log listener failed: {}", failure.what());
    }
    if (!_resolver) {
        message.stackTrace = trace.Resolve();
        return Write(std::move(message));
    }
    _waiting.push_back({std::move(message), _resolver->Add(std::move(trace))});
}

void Log::Write(LogMessage message) {
    if (_waiting.empty()) return Raise(message);
    // The empty future marks a message that waits only for its turn.
    _waiting.push_back({std::move(message), {}});
}

void Log::Deliver() {
    while (!_waiting.empty()) {
        Waiting& first = _waiting.front();
        if (first.trace.valid()) {
            // A trace that is not in yet holds back everything behind it, even messages that are
            // ready.
            if (first.trace.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            first.message.stackTrace = first.trace.get();
        }
        // A listener may log again, which must wait behind what waits already.
        const LogMessage message = std::move(first.message);
        _waiting.pop_front();
        Raise(message);
    }
}

void Log::DeliverAll() {
    for (Waiting& waiting : _waiting) {
        // Once each trace is in, Deliver no longer stops at any of these messages.
        if (waiting.trace.valid()) waiting.trace.wait();
    }
    Deliver();
}

void Log::Raise(const LogMessage& message) {
    try {
        OnMessage.Raise(message);
    } catch (const std::exception& failure) {
        // Logging is how failures are handled, so it must not fail back into itself.
        if (message.type != LogType::Error) Error("A log listener failed: {}", failure.what());
    }
}

std::string ToString(const LogMessage& message) {
    // Indexed by the value of LogType, so the order must match: Warning is 1 and gives "warning".
    constexpr std::string_view LABELS[] = {"info", "warning", "error", "exception"};
    return fmt::format("[{}] {}{}{}", LABELS[static_cast<int>(message.type)], message.text,
                       message.stackTrace.empty() ? "" : "\n", message.stackTrace);
}

}  // namespace Quillmere
