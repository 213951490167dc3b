/*
 * Changes case, compares, trims and splits text byte by byte, without a locale. Trim, Split and
 * Words return views into the caller's text, which must outlive them, while the case functions
 * return new strings. The hash goes through ToUpper so that keys which EqualsIgnoreCase holds
 * equal also hash alike.
 */
#include "engine/base/Strings.h"

#include <algorithm>

namespace Quillmere {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

// Bytes other than a to z pass unchanged, those of a multi-byte UTF-8 letter included.
char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

std::string ToTitleCase(std::string_view text) {
    std::string title;
    for (const char letter : text) {
        const bool startsWord =
            title.empty() || title.back() == ' ' || title.back() == '_' || title.back() == '-';
        title += startsWord ? Upper(letter) : Lower(letter);
    }
    return title;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Upper, Upper);
}

std::size_t IgnoreCase::operator()(std::string_view key) const {
    return std::hash<std::string>()(ToUpper(key));
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    // Empty, but still pointing into the text: a view without an address must not reach a copy.
    if (first == std::string_view::npos) return text.substr(text.size());
    // For "  ab " the first is 2 and the last is 3, so 2 characters are kept.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

// "a,,b" gives "a", "" and "b". An empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // The trimmed text starts with a word, so each round takes at least one character and the loop
    // ends.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(WHITE_SPACE)));
    }
    return words;
}

}  // namespace Quillmere
