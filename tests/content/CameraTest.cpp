#include "core/lifecycle/GameCore.h"
#include "shell/camera/CameraController.h"
#include "support/ShippedGameTest.h"

namespace Quillmere {
namespace {

using ShippedCamera = ShippedGameTest;

// The player can step back far enough to see the plot whole, and the tutorial's locked view lies in reach.
TEST_F(ShippedCamera, ZoomsOutFarEnoughAndLocksTheGardenWithinItsRange) {
    const CameraController* camera = game.Services().gameCore.MainCameraController();
    ASSERT_NE(camera, nullptr);
    const float minZoom = camera->ClampZoom(0);
    EXPECT_LE(minZoom, 0.3f) << "CoreScene.xml: CameraController: minZoom";
    EXPECT_GE(camera->GardenCameraLockZoom(), minZoom)
        << "CoreScene.xml: CameraController: gardenCameraLockZoom";
    EXPECT_LE(camera->GardenCameraLockZoom(), 0.45f)
        << "CoreScene.xml: CameraController: gardenCameraLockZoom";
}

}  // namespace
}  // namespace Quillmere
