#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillmere {

// A parsed JSON value that knows its file and line. Asking for the wrong kind throws a FileError.
class JsonValue {
public:
    static JsonValue Parse(std::string_view text, std::string_view file);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_content); }
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber() const;
    const std::string& AsString() const;
    const std::vector<JsonValue>& AsArray() const;
    // An object's member, or null when it has none of that name.
    const JsonValue* Find(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    class Builder;
    using Array = std::vector<JsonValue>;
    struct Object {
        std::vector<JsonValue> members;
    };

    template <class Kind>
    const Kind& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _content;
    std::string _key;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};

}  // namespace Quillmere
