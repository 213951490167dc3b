#pragma once

#include <map>
#include <unordered_map>

#include "engine/platform/Codecs.h"
#include "engine/platform/desktop/Sdl.h"

struct _TTF_Font;

namespace Quillmere {

// A TrueType font, opened twice: once very large to be measured, and once to be drawn at any size.
class SdlFont final : public Font {
public:
    explicit SdlFont(std::string bytes);
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    float Ascent() const override;
    float Descent() const override;
    float Advance(char32_t letter) const override;
    float Kerning(char32_t left, char32_t right) const override;
    Glyph Rasterize(char32_t letter, int pixelSize, int outline) const override;

private:
    std::string _bytes;  // both faces go on reading from these
    SdlPointer<_TTF_Font> _measuringFace;
    SdlPointer<_TTF_Font> _drawingFace;
    mutable int _drawingSize;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

}  // namespace Quillmere
