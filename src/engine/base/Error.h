#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Quillmere {

// The calls that led to a place, kept as their addresses. Looking up their names is slow and seldom needed,
// so it waits until asked, on any thread.
class CallTrace {
public:
    // Of the caller, and those that called it.
    static CallTrace Here();

    // Our own calls, one a line: file, line and function. Reads debug information, some 100 ms the first time
    // on each thread.
    std::string Resolve() const;

private:
    struct Frames;
    std::shared_ptr<const Frames> _frames;
};

// The base of every error we raise. It remembers where it was thrown, for the error dialog.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : Error(fmt::format(format, first, rest...)) {}

    const CallTrace& Trace() const { return _trace; }
    std::string StackTrace() const { return _trace.Resolve(); }

private:
    CallTrace _trace;
};

// A call that the object's state does not allow.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

// A call with a value that it does not accept.
class ArgumentError : public Error {
public:
    using Error::Error;
};

// A malformed file. The message starts with the file's name and the line.
class FileError : public Error {
public:
    FileError(std::string_view file, int line, std::string_view problem)
        : Error("{}:{}: {}", file, line, problem) {}
};

}  // namespace Quillmere
