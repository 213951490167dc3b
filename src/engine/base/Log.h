#pragma once

#include <fmt/format.h>

#include <exception>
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
class Log {
public:
    Event<LogMessage> OnMessage;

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

private:
    void Write(const LogMessage& message);
};

// The message as one prints it: its kind, its text and any stack trace.
std::string ToString(const LogMessage& message);

}  // namespace Quillmere
