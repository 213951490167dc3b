/*
 * Converts between pictures and byte strings in memory, without touching a file. DecodePicture
 * tries the packed form first and takes bytes without its mark for a PNG. Failures in SDL's calls
 * are thrown as errors.
 */
#include "engine/platform/desktop/SdlCodecs.h"

#include <SDL_image.h>

#include "engine/platform/desktop/PackedPicture.h"
#include "engine/platform/desktop/Sdl.h"
#include "engine/platform/desktop/SdlFont.h"

namespace Quillmere {
namespace {

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(bytes), size * count);
    // SDL counts items, not bytes; returning the full count reports success.
    return count;
}

}  // namespace

Bitmap SdlCodecs::DecodePng(std::string_view bytes) const {
    const auto stream =
        OwnSdl(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose, "read a PNG");
    return ToBitmap(*OwnSdl(IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface, "read a PNG"));
}

Bitmap SdlCodecs::DecodePicture(std::string_view bytes) const {
    // A garbled packed picture throws here and is not tried as a PNG.
    if (auto unpacked = UnpackPicture(bytes)) return std::move(*unpacked);
    return DecodePng(bytes);
}

std::string SdlCodecs::EncodePng(const Bitmap& bitmap) const {
    std::string bytes;
    SDL_RWops stream{.write = AppendToString};
    stream.hidden.unknown.data1 = &bytes;
    // SDL_FALSE leaves the stream unclosed: it lives on the stack and has no close function.
    CheckSdl(IMG_SavePNG_RW(ToSurface(bitmap).get(), &stream, SDL_FALSE) == 0, "write a PNG");
    return bytes;
}

void SdlCodecs::EndThread() const {
    SDL_TLSCleanup();
}

std::unique_ptr<Font> SdlCodecs::OpenFont(std::string bytes) const {
    return std::make_unique<SdlFont>(std::move(bytes));
}

}  // namespace Quillmere
