#pragma once

#include "engine/platform/Devices.h"

namespace Quillmere {

// The desktop's browser and clipboard. Nothing here needs a permission.
class DesktopSystem final : public System {
public:
    // Whether OpenUrl would hand this to the browser.
    static bool IsWebAddress(std::string_view url);

    std::string ApplicationID() const override { return "quillmere"; }
    std::string ApplicationVersion() const override;

    bool OpenUrl(std::string_view url) override;
    void CopyToClipboard(std::string_view text) override;

    int SdkLevel() const override { return 0; }
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view) override {}
};

}  // namespace Quillmere
