#include "hud/HudComponents.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "garden/grid/GardenManager.h"
#include "hud/tools/view/ToolButton.h"
#include "hud/tools/view/ToolsHUDStandIns.h"
#include "hud/tools/view/ToolsHUDUISceneAssistant.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/friends/ForestFriendManager.h"

namespace Quillmere {

void RegisterHudComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<ForestFriendFunctionGeneric, ToolButton, ToolsHUDUISceneAssistant>();
}

}  // namespace Quillmere
