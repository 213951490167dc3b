#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Graphics.h"

namespace Quillmere {

// One typeface. Its measures are fractions of the font size, unhinted, so text lays out alike at any size.
class Font {
public:
    struct Glyph {
        Bitmap bitmap;        // white; empty for a blank
        glm::ivec2 offset{};  // pixels from the pen on the baseline to the upper left corner, y up
    };

    virtual ~Font() = default;

    virtual float Ascent() const = 0;
    virtual float Descent() const = 0;  // positive
    virtual float Advance(char32_t letter) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;

    // The letter's shape, grown on every side by `outline` pixels.
    virtual Glyph Rasterize(char32_t letter, int pixelSize, int outline) const = 0;
};

// Turns files' bytes into pictures and fonts. Needs no display. Malformed bytes throw.
class Codecs {
public:
    virtual ~Codecs() = default;

    virtual Bitmap DecodePng(std::string_view bytes) const = 0;
    // A PNG, or a picture as the bake packs it for a quick read.
    virtual Bitmap DecodePicture(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
    virtual std::unique_ptr<Font> OpenFont(std::string bytes) const = 0;
    // Lets go of what decoding keeps for the calling thread. A thread of our own that decodes calls it last.
    virtual void EndThread() const {}
};

}  // namespace Quillmere
