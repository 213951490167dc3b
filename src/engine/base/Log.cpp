#include "engine/base/Log.h"

#include "engine/base/Error.h"

namespace Quillmere {

void Log::Exception(std::exception_ptr exception) {
    LogMessage message{.type = LogType::Exception};
    try {
        std::rethrow_exception(exception);
    } catch (const Quillmere::Error& error) {
        message.text = error.what();
        message.stackTrace = error.StackTrace();
    } catch (const std::exception& foreign) {
        // Other libraries' exceptions carry no trace; where it was caught is the best we have.
        message.text = foreign.what();
        message.stackTrace = Quillmere::Error(message.text).StackTrace();
    } catch (...) {
        message.text = "Unknown exception";
    }
    Write(message);
}

void Log::Write(const LogMessage& message) {
    try {
        OnMessage.Raise(message);
    } catch (const std::exception& failure) {
        // Logging is how failures are handled, so it must not fail back into itself.
        if (message.type != LogType::Error) Error("A log listener failed: {}", failure.what());
    }
}

std::string ToString(const LogMessage& message) {
    constexpr std::string_view LABELS[] = {"info", "warning", "error", "exception"};
    return fmt::format("[{}] {}{}{}", LABELS[static_cast<int>(message.type)], message.text,
                       message.stackTrace.empty() ? "" : "\n", message.stackTrace);
}

}  // namespace Quillmere
