#pragma once

#include <fmt/format.h>

#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <string>

#include "engine/base/Event.h"

namespace Quillmere {

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
    LogType type = LogType::Info;
    std::string text;
    std::string stackTrace;  // exceptions only
};

// Where everything worth telling a developer goes. It keeps nothing; listeners print or react.
//
// An exception's trace is looked up in the call, unless the log resolves traces aside: then its message, and
// every one after it, waits until its trace is in, and Deliver raises them in order.
class Log {
public:
    Event<LogMessage> OnMessage;
    // Inside the call that logs an exception, before its message, which may wait for its trace: for whoever
    // must stop something at once.
    Event<> OnException;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Info, fmt::format(format, std::forward<Args>(args)...), {}});
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Warning, fmt::format(format, std::forward<Args>(args)...), {}});
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Error, fmt::format(format, std::forward<Args>(args)...), {}});
    }
    void Exception(std::exception_ptr exception);

    // Runs a callback so that its exception is logged and ends nothing else. False if it threw.
    template <class Callback>
    bool Catching(Callback&& callback) {
        try {
            callback();
            return true;
        } catch (...) {
            Exception(std::current_exception());
            return false;
        }
    }

    // From now on traces are looked up on a thread of their own, which a frame need not wait for.
    void ResolveTracesAside();
    // Raises the messages whose traces are in, and those that wait behind them; once a frame.
    void Deliver();
    // Waits for every trace being looked up, and raises all that waits.
    void DeliverAll();

private:
    class Resolver;
    struct Waiting {
        LogMessage message;
        std::future<std::string> trace;  // none where the message has its trace already
    };

    void Write(LogMessage message);
    void Raise(const LogMessage& message);

    std::unique_ptr<Resolver> _resolver;
    std::deque<Waiting> _waiting;
};

// The message as one prints it: its kind, its text and any stack trace.
std::string ToString(const LogMessage& message);

}  // namespace Quillmere
