#include "shell/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "shell/device/CanvasResizer.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"
#include "shell/scenes/ViewContextComponentUI.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

void RegisterShellComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<CanvasResizer, InputBlocker, PlaceholderSceneAssistant, ViewContextComponentUI>();
}

}  // namespace Quillmere
