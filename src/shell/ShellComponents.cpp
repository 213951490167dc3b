#include "shell/ShellComponents.h"

#include "core/lifecycle/EventBus.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "shell/camera/CameraController.h"
#include "shell/device/CanvasResizer.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/PlaceholderGameSceneAssistant.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"
#include "shell/scenes/ViewContextComponentUI.h"
#include "shell/scenes/WorshopSceneAssistant.h"
#include "shell/widgets/InputBlocker.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

void RegisterShellComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<CameraController, CameraInputHandler, WorldBounds>();
    registry.AddBehaviours<PlaceholderGameSceneAssistant, WorshopSceneAssistant>();
    registry.AddBehaviours<CanvasResizer, InputBlocker, PlaceholderSceneAssistant, ViewContextComponentUI>();
}

}  // namespace Quillmere
