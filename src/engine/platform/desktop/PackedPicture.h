#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Graphics.h"

namespace Quillmere {

// Premultiplied pixels as they are drawn, compressed only so far that they unpack at nearly the speed of
// memory: a PNG takes many times as long to read. Larger on disk, and written once, by the bake.
std::string PackPicture(const Bitmap& bitmap);
// None for bytes that are not a packed picture; a packed picture that is cut short or garbled throws.
std::optional<Bitmap> UnpackPicture(std::string_view bytes);

}  // namespace Quillmere
