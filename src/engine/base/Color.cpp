/*
 * Reads colours from text and blends them. FromHtml reduces names and short forms to long
 * hexadecimal, so FromHex alone decides which digits are valid. Text that fits no form gives an
 * empty result instead of an error.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Strings.h"

namespace Quillmere {
namespace {

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},   {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"fuchsia", "#ff00ff"}, {"gray", "#808080"},    {"green", "#008000"},
    {"grey", "#808080"},   {"lime", "#00ff00"},    {"magenta", "#ff00ff"}, {"maroon", "#800000"},
    {"navy", "#000080"},   {"olive", "#808000"},   {"orange", "#ffa500"},  {"pink", "#ffc0cb"},
    {"purple", "#800080"}, {"red", "#ff0000"},     {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so anything short of
    // the end means a bad one.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full opacity: "#ff8000" becomes ff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> Color::FromHtml(std::string_view text) {
    for (const auto& [name, hex] : NAMED_COLORS) {
        if (EqualsIgnoreCase(text, name)) return FromHex(hex);
    }
    if (text.size() != 4 && text.size() != 5) return FromHex(text);

    // Doubles each digit but not the first character, so "#f80" becomes "#ff8800". Without a
    // leading "#", FromHex refuses the result.
    std::string doubled(1, text.front());
    for (const char digit : text.substr(1)) doubled.append(2, digit);
    return FromHex(doubled);
}

// A fraction outside 0 to 1 extrapolates.
Color Mix(Color from, Color to, float fraction) {
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction),
            std::lerp(from.b, to.b, fraction), std::lerp(from.a, to.a, fraction)};
}

}  // namespace Quillmere
