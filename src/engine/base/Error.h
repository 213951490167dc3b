#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Quillmere {

// The base of every error we raise. It remembers where it was thrown, for the error dialog.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : Error(fmt::format(format, first, rest...)) {}

    std::string StackTrace() const;

private:
    struct Frames;
    std::shared_ptr<const Frames> _frames;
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
