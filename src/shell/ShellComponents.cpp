/*
 * Hands the shell's component types to the registry, grouped into a handful of calls. The types
 * are template arguments, so their full definitions have to be visible here; some, such as
 * CostIcon and WorldBounds, have no include under their own name and arrive through another
 * header.
 */
#include "shell/ShellComponents.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/EventBus.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "garden/grid/GardenManager.h"
#include "shell/camera/CameraController.h"
#include "shell/device/CanvasResizer.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/dialogs/view/ErrorModalDialogView.h"
#include "shell/dialogs/view/ExampleUniqueModalDialogView.h"
#include "shell/dialogs/view/GenericImageBodyDialogView.h"
#include "shell/dialogs/view/GenericModalDialogView.h"
#include "shell/dialogs/view/LevelUpModalDialogView.h"
#include "shell/dialogs/view/NewBeeModalDialogView.h"
#include "shell/scenes/ExampleScene1Assistant.h"
#include "shell/scenes/GuideTooltipSceneAssistant.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/PlaceholderGameSceneAssistant.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/scenes/TooltipSceneAssistant.h"
#include "shell/scenes/ViewContextComponentUI.h"
#include "shell/scenes/WorshopSceneAssistant.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "shell/widgets/BeeIconBadge.h"
#include "shell/widgets/BeePortraitDisplay.h"
#include "shell/widgets/CustomScrollView.h"
#include "shell/widgets/EntityItemDisplay.h"
#include "shell/widgets/FloatingHelpText.h"
#include "shell/widgets/GrowthState.h"
#include "shell/widgets/InputBlocker.h"
#include "shell/widgets/ItemPortraitBoxDisplay.h"
#include "shell/widgets/ItemPortraitDisplay.h"
#include "shell/widgets/PopIn.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/SceneLink.h"
#include "shell/widgets/SeedlingProgressBar.h"
#include "shell/widgets/Tooltip.h"
#include "shell/widgets/UISpinner.h"
#include "shell/widgets/YieldItem.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

// A new shell component needs its header above and its name in one of these calls. No type is
// listed twice, so look through all the groups before adding one.
void RegisterShellComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<CameraController, CameraInputHandler, WorldBounds>();
    // WorshopSceneAssistant is spelled as its header spells it; a change has to be made in both
    // places.
    registry.AddBehaviours<ExampleScene1Assistant, PlaceholderGameSceneAssistant, WorshopSceneAssistant>();
    registry.AddBehaviours<CanvasResizer, InputBlocker, PlaceholderSceneAssistant, ViewContextComponentUI>();
    // PlaceholderUISceneAssistant is registered in its own right, although it is also the base
    // class of the HUD assistants. Those are not listed in this function, and registering the base
    // does not name them.
    registry.AddBehaviours<GuideTooltipSceneAssistant, PlaceholderUISceneAssistant, TooltipSceneAssistant>();
    registry.AddBehaviours<ErrorModalDialogView, ExampleUniqueModalDialogView, GenericImageBodyDialogView,
                           GenericModalDialogView, LevelUpModalDialogView, NewBeeModalDialogView>();
    // Tooltip is the widget; TooltipSceneAssistant above is a separate type with its own entry.
    registry.AddBehaviours<AttentionBadgeUI, CustomScrollView, FloatingHelpText, GrowthState, PopIn,
                           SceneLink, Tooltip, UISpinner, YieldItem>();
    registry.AddBehaviours<BeeIconBadge, ItemPortraitBoxDisplay, ItemPortraitDisplay, ProgressBar>();
    registry.AddBehaviours<BeeExpeditionPortraitDisplay, BeeIcon, BeePortraitDisplay, CostIcon, RewardIcon>();
    registry.AddBehaviours<EntityItemDisplay, ProgressableUIElement, SeedlingProgressBar>();
}

}  // namespace Quillmere
