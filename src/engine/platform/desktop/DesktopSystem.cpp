/*
 * Hands web addresses to the browser and text to the clipboard through SDL, copying each view
 * first because SDL needs a terminating zero.
 */
#include "engine/platform/desktop/DesktopSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Strings.h"

namespace Quillmere {

bool DesktopSystem::IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    // As signed chars, the bytes of UTF-8 letters beyond ASCII would be negative and count as
    // blanks.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

std::string DesktopSystem::ApplicationVersion() const {
    return QUILLMERE_VERSION;
}

bool DesktopSystem::OpenUrl(std::string_view url) {
    return IsWebAddress(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
}

void DesktopSystem::CopyToClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace Quillmere
