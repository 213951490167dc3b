/*
 * Turns SDL's failures into errors, and converts between its surfaces with straight alpha and
 * bitmaps with premultiplied alpha. Reading a surface multiplies the colours by alpha, and making
 * one divides them again, less what rounding has lost. Both ways use PixelsOf, which needs rows
 * that lie end to end.
 */
#include "engine/platform/desktop/Sdl.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Error.h"

namespace Quillmere {
namespace {

Pixel Premultiply(Pixel pixel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
    const auto scale = [&](int channel) { return (channel * pixel.a + 127) / 255; };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// Rows of 32-bit pixels have no padding.
std::span<Pixel> PixelsOf(SDL_Surface& surface) {
    return {static_cast<Pixel*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

}  // namespace

void CheckSdl(bool succeeded, std::string_view action) {
    // SDL keeps only its latest message, so check a call before making another.
    if (!succeeded) throw Error("Cannot {}: {}", action, SDL_GetError());
}

bool HasEnvironmentValue(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
}

Pixel Unpremultiply(Pixel pixel) {
    if (pixel.a == 0) return {0, 0, 0, 0};
    // The way back is not exact: 100 at alpha 128 gives 25564 / 128 = 199, not 200. The limit
    // matters for a channel above its alpha.
    const auto scale = [&](int channel) { return std::min(255, (channel * 255 + pixel.a / 2) / pixel.a); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Bitmap ToBitmap(SDL_Surface& surface) {
    // A PNG with alpha is read in this order already; anything else is converted first.
    SdlPointer<SDL_Surface> converted;
    // Padded rows are converted too, or PixelsOf would take the padding for pixels.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.pitch != surface.w * 4) {
        converted = OwnSdl(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface,
                           "convert a picture");
    }
    const std::span<const Pixel> straight = PixelsOf(converted ? *converted : surface);
    Bitmap bitmap{{surface.w, surface.h}, std::vector<Pixel>(straight.size())};
    std::ranges::transform(straight, bitmap.pixels.begin(), Premultiply);
    return bitmap;
}

SdlPointer<SDL_Surface> ToSurface(const Bitmap& bitmap) {
    auto surface =
        OwnSdl(SDL_CreateRGBSurfaceWithFormat(0, bitmap.size.x, bitmap.size.y, 32, SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface, "convert a picture");
    std::ranges::transform(bitmap.pixels, PixelsOf(*surface).begin(), Unpremultiply);
    return surface;
}

}  // namespace Quillmere
