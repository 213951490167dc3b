/*
 * Opens a font file through the asset store's codecs and holds it as an asset.
 */
#pragma once

#include "engine/platform/Codecs.h"
#include "engine/scene/AssetStore.h"

namespace Quillmere {

// A font file as an asset.
struct Typeface {
    std::unique_ptr<Font> font;

    static std::string AddressOf(std::string_view name) { return fmt::format("Assets/Fonts/{}.ttf", name); }

    static std::unique_ptr<Typeface> Load(AssetStore& assets, const std::string& address) {
        auto bytes = assets.ReadFile(address);
        // The bytes are handed over to OpenFont; a file that yields none gives null.
        return bytes ? std::make_unique<Typeface>(assets.GetCodecs().OpenFont(std::move(*bytes))) : nullptr;
    }
};

}  // namespace Quillmere
