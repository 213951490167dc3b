#pragma once

#include "engine/platform/Codecs.h"

namespace Quillmere {

// PNG through SDL_image, packed pictures through LZ4 and fonts through SDL_ttf. A font may outlive the codecs
// that opened it.
class SdlCodecs final : public Codecs {
public:
    Bitmap DecodePng(std::string_view bytes) const override;
    Bitmap DecodePicture(std::string_view bytes) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
    std::unique_ptr<Font> OpenFont(std::string bytes) const override;
    // SDL keeps a failure's message for each thread, and frees it only for threads that it started.
    void EndThread() const override;
};

}  // namespace Quillmere
