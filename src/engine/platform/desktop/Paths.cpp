#include "engine/platform/desktop/Paths.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/desktop/Sdl.h"

namespace Quillmere {

std::filesystem::path PersistentFolderPath() {
    // An empty value means the default, but SDL would take it for the root folder.
    if (!HasEnvironmentValue("XDG_DATA_HOME")) unsetenv("XDG_DATA_HOME");
    return OwnSdl(SDL_GetPrefPath("", "quillmere"), SDL_free, "open the save folder").get();
}

std::filesystem::path AssetsFolderPath() {
    const std::filesystem::path base = OwnSdl(SDL_GetBasePath(), SDL_free, "find the executable").get();
    return (base / "../assets").lexically_normal();
}

}  // namespace Quillmere
