#pragma once

#include "engine/scene/Component.h"
#include "shell/device/DeviceManager.h"

namespace Quillmere::inline DeviceController {

// Keeps a node that fills its canvas clear of notches and rounded corners. It fits once: anchors are
// fractions of the screen, so they hold when a window is resized.
class CanvasResizer final : public Component {
public:
    void Init(const DeviceManager& deviceManager) { _deviceManager = &deviceManager; }

private:
    void Start() override;

    const DeviceManager* _deviceManager = nullptr;
};

}  // namespace Quillmere::inline DeviceController
