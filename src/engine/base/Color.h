#pragma once

#include <optional>
#include <string_view>

namespace Quillmere {

// Red, green, blue and opacity from 0 to 1, not premultiplied. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    // Also reads "#rgb", "#rgba" and the names of the basic colours.
    static std::optional<Color> FromHtml(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }

    bool operator==(const Color&) const = default;
};

Color Mix(Color from, Color to, float fraction);

}  // namespace Quillmere
