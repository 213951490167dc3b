#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

// Letter case means ASCII here: these are for IDs and names, not for prose.
std::string ToUpper(std::string_view text);
// "VERY RARE" becomes "Very Rare".
std::string ToTitleCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

// Hash and equality for maps whose keys ignore case.
struct IgnoreCase {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const;
    bool operator()(std::string_view left, std::string_view right) const {
        return EqualsIgnoreCase(left, right);
    }
};

inline std::optional<std::string> NoneIfEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

std::string_view Trim(std::string_view text);
// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

// The finite number that is the whole text, or none.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace Quillmere
