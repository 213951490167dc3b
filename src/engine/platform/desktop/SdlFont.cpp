#include "engine/platform/desktop/SdlFont.h"

#include <SDL_ttf.h>
#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace Quillmere {
namespace {

// SDL_ttf measures in whole pixels, which at this size are as fine as the font's own units.
constexpr int MEASURING_SIZE = 2000;

float EmFraction(int pixels) {
    return static_cast<float>(pixels) / MEASURING_SIZE;
}

// SDL_ttf counts its users, so each face starts and stops it.
SdlPointer<TTF_Font> OpenFace(const std::string& bytes) {
    CheckSdl(TTF_Init() == 0, "start the font library");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* face = TTF_OpenFontRW(stream, SDL_TRUE, MEASURING_SIZE);
    if (!face) TTF_Quit();
    CheckSdl(face != nullptr, "read a font");
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return {face, [](TTF_Font* open) {
                TTF_CloseFont(open);
                TTF_Quit();
            }};
}

struct Metrics {
    int left = 0;  // of the ink, from the pen
    int right = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* face, char32_t letter) {
    Metrics metrics;
    TTF_GlyphMetrics32(face, letter, &metrics.left, &metrics.right, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

// SDL_ttf's kerning query reads only the old `kern` table, but its text measure also applies GPOS.
int MeasureKerning(TTF_Font* face, char32_t left, char32_t right) {
    constexpr char32_t NO_LIGATURE = U'\u200C';
    std::string pair;
    for (const char32_t letter : {left, NO_LIGATURE, right})
        utf8::unchecked::append(letter, std::back_inserter(pair));
    int width = 0;
    if (TTF_SizeUTF8(face, pair.c_str(), &width, nullptr) != 0) return 0;

    // The measure includes ink that hangs over either end.
    const Metrics first = MetricsOf(face, left);
    const Metrics second = MetricsOf(face, right);
    return width - (std::max(0, -first.left) + first.advance + std::max(second.advance, second.right));
}

// Cuts the inked part out of a surface that has one byte of coverage per pixel.
Font::Glyph CutOut(const SDL_Surface& surface, glm::ivec2 pen) {
    const auto coverage = [&](int x, int y) {
        return static_cast<const Uint8*>(surface.pixels)[y * surface.pitch + x];
    };
    glm::ivec2 first{surface.w, surface.h};
    glm::ivec2 last{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverage(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    Font::Glyph glyph{{.size = last - first + 1}, {first.x - pen.x, pen.y - first.y}};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) glyph.bitmap.pixels.emplace_back(coverage(x, y));
    }
    return glyph;
}

int CoverageAt(const Bitmap& bitmap, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < bitmap.size.x && y < bitmap.size.y;
    return inside ? bitmap.pixels[y * bitmap.size.x + x].a : 0;
}

bool IsInterior(const Bitmap& bitmap, int x, int y) {
    return std::min({CoverageAt(bitmap, x - 1, y), CoverageAt(bitmap, x + 1, y), CoverageAt(bitmap, x, y - 1),
                     CoverageAt(bitmap, x, y + 1)}) == 255;
}

// For each pixel of a square, how far inside the rim of its disc it lies, in 255ths of a pixel.
std::vector<int> DiscDepths(int radius) {
    std::vector<int> depths;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            depths.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));
        }
    }
    return depths;
}

// Stamps a disc on every pixel of the shape's edge; the pixel's coverage says how far into it the edge lies.
// SDL_ttf's own outline is a hollow stroke, which leaves holes in dots and thin stems.
Font::Glyph Grow(const Font::Glyph& glyph, int radius) {
    const Bitmap& shape = glyph.bitmap;
    const glm::ivec2 size = shape.size + 2 * radius;
    const int side = 2 * radius + 1;
    const std::vector<int> depths = DiscDepths(radius);
    std::vector<int> grown(static_cast<std::size_t>(size.x) * size.y);
    const auto stamp = [&](int x, int y, int coverage) {
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                int& target = grown[(y + row) * size.x + x + column];
                target = std::max(target, coverage + depths[row * side + column]);
            }
        }
    };
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            if (IsInterior(shape, x, y)) {
                grown[(y + radius) * size.x + x + radius] = 255;
            } else if (const int coverage = CoverageAt(shape, x, y)) {
                stamp(x, y, coverage);
            }
        }
    }

    Font::Glyph result{{.size = size}, glyph.offset + glm::ivec2(-radius, radius)};
    for (const int coverage : grown) result.bitmap.pixels.emplace_back(std::min(coverage, 255));
    return result;
}

}  // namespace

SdlFont::SdlFont(std::string bytes)
    : _bytes(std::move(bytes)),
      _measuringFace(OpenFace(_bytes)),
      _drawingFace(OpenFace(_bytes)),
      _drawingSize(MEASURING_SIZE) {}

float SdlFont::Ascent() const {
    return EmFraction(TTF_FontAscent(_measuringFace.get()));
}

float SdlFont::Descent() const {
    return EmFraction(-TTF_FontDescent(_measuringFace.get()));
}

float SdlFont::Advance(char32_t letter) const {
    const auto [entry, isNew] = _advances.try_emplace(letter);
    if (isNew) entry->second = EmFraction(MetricsOf(_measuringFace.get(), letter).advance);
    return entry->second;
}

float SdlFont::Kerning(char32_t left, char32_t right) const {
    const auto [entry, isNew] = _kernings.try_emplace({left, right});
    if (isNew) entry->second = EmFraction(MeasureKerning(_measuringFace.get(), left, right));
    return entry->second;
}

Font::Glyph SdlFont::Rasterize(char32_t letter, int pixelSize, int outline) const {
    if (pixelSize <= 0) return {};
    TTF_Font* face = _drawingFace.get();
    if (pixelSize != _drawingSize) {
        CheckSdl(TTF_SetFontSize(face, pixelSize) == 0, "size a font");
        _drawingSize = pixelSize;
    }
    const SdlPointer<SDL_Surface> surface(
        TTF_RenderGlyph32_Shaded(face, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};  // a letter of no width

    // The surface is one line of text, extended where the ink reaches left of the pen or above the ascent.
    const Metrics metrics = MetricsOf(face, letter);
    const Glyph glyph =
        CutOut(*surface, {std::max(0, -metrics.left), std::max(TTF_FontAscent(face), metrics.top)});
    return outline > 0 && !glyph.bitmap.pixels.empty() ? Grow(glyph, outline) : glyph;
}

}  // namespace Quillmere
