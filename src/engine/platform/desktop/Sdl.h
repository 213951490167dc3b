#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/platform/Graphics.h"

struct SDL_Surface;

// What the classes built on SDL share: ownership, errors and pixel formats.
namespace Quillmere {

template <class Object>
using SdlPointer = std::unique_ptr<Object, std::function<void(Object*)>>;

// Throws "Cannot <action>: <SDL's reason>" unless it succeeded.
void CheckSdl(bool succeeded, std::string_view action);

// Takes charge of what SDL has just made, or throws when it made nothing.
template <class Object, class Destroy>
SdlPointer<Object> OwnSdl(Object* object, Destroy destroy, std::string_view action) {
    CheckSdl(object != nullptr, action);
    return {object, destroy};
}

bool HasEnvironmentValue(const char* name);

// SDL's own pictures and colours have straight alpha.
Pixel Unpremultiply(Pixel pixel);
Bitmap ToBitmap(SDL_Surface& surface);
SdlPointer<SDL_Surface> ToSurface(const Bitmap& bitmap);

}  // namespace Quillmere
