/*
 * Divides the safe area's corners by the screen size: a left inset of 60 pixels on a 2400-pixel
 * width anchors at 0.025.
 */
#include "shell/device/CanvasResizer.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace Quillmere::inline DeviceController {

void CanvasResizer::Start() {
    const Rect safeArea = _deviceManager->ScreenSafeArea();
    const glm::vec2 screen = GetEngine().GetScreen().size;
    GetNode().SetAnchors(safeArea.min / screen, safeArea.max / screen);
}

}  // namespace Quillmere::inline DeviceController
