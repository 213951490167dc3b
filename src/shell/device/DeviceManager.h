/*
 * Passes questions about the safe area and the version on to the platform objects, and answers the
 * remaining ones with constants.
 */
#pragma once

#include <string>

#include "engine/platform/Devices.h"
#include "engine/platform/Window.h"

namespace Quillmere::inline DeviceController {

// Answers questions about the device and the build.
class DeviceManager {
public:
    // Both are kept by reference and must outlive this object.
    DeviceManager(const Screen& screen, const System& system) : _screen(screen), _system(system) {}

    // Pixels.
    Rect ScreenSafeArea() const { return _screen.SafeArea(); }
    std::string GetVersion() const { return _system.ApplicationVersion(); }

    // Fixed answers: code that asks these takes its general branch.
    bool IsiPhoneX() const { return false; }
    bool IsiOS() const { return false; }
    bool IsInEditor() const { return false; }

private:
    const Screen& _screen;
    const System& _system;
};

}  // namespace Quillmere::inline DeviceController
