/*
 * Registers the developer tools' scene behaviours with the engine's component registry, in a
 * single call.
 */
#include "hud/devtools/DevToolsComponents.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/lifecycle/PlayerState.h"
#include "core/save/SaveManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "garden/bees/BeeManager.h"
#include "hud/devtools/CutsceneViewerSceneAssistant.h"
#include "hud/devtools/DevMenuButtonHUDSceneAssistant.h"
#include "hud/devtools/DevMenuSceneAssistant.h"
#include "hud/devtools/ForestFriendDebugPanel.h"
#include "hud/devtools/TestStartup.h"
#include "shell/scenes/HudManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/friends/ForestFriendManager.h"

namespace Quillmere {

// The behaviours are passed as template arguments, so their classes must be fully defined here,
// which is why their headers are included above. A new developer tool needs both its header and a
// place in this list.
void RegisterDevToolsComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<CutsceneViewerSceneAssistant, DevMenuButtonHUDSceneAssistant,
                           DevMenuSceneAssistant, ForestFriendDebugPanel, TestStartup>();
}

}  // namespace Quillmere
