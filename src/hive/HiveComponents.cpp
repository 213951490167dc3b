/*
 * Passes the hive's view, scene and input types to a ComponentRegistry, a group per call: the
 * merge table first, then scenes and bundles, then crafting, the workshop and purchases. The types
 * go in as template arguments, and this code builds no object of them itself. It keeps no state,
 * so whatever comes of the calls lives in the caller's registry.
 */
#include "hive/HiveComponents.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/items/ItemManager.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"
#include "hive/bundles/HiveManager.h"
#include "hive/bundles/view/BundleTraySlot.h"
#include "hive/bundles/view/HiveNavigationButton.h"
#include "hive/bundles/view/HiveSceneAssistant.h"
#include "hive/bundles/view/HiveSceneInstaller.h"
#include "hive/bundles/view/ItemBundleUI.h"
#include "hive/bundles/view/ItemGenerator.h"
#include "hive/crafting/RecipeManager.h"
#include "hive/crafting/view/BuildingUpgrade.h"
#include "hive/crafting/view/CraftingStationCell.h"
#include "hive/crafting/view/HiveCraftingPanel.h"
#include "hive/crafting/view/HiveStationView.h"
#include "hive/crafting/view/HiveWorkshop.h"
#include "hive/crafting/view/PurchaseMenu.h"
#include "hive/crafting/view/WorkshopFunctionGeneric.h"
#include "hive/crafting/view/WorkshopRecipeBook.h"
#include "hive/merge/MergeTableHelper.h"
#include "hive/merge/view/MergeTableClearAbilityIcon.h"
#include "hive/merge/view/MergeTableHelperHUDSceneAssistant.h"
#include "hive/merge/view/MergeTableInputHandler.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {

void RegisterHiveComponents(ComponentRegistry& registry) {
    // The names are checked when this is built: a type that is renamed or removed elsewhere stops
    // the build here rather than going missing at run time.
    registry.AddBehaviours<MergeTableView, MergeTableInputHandler, MergeTableItemView>();
    registry.AddBehaviours<MergeTableClearAbilityIcon, MergeTableClearAbilityObject,
                           MergeTableHelperHUDSceneAssistant>();
    registry.AddBehaviours<HiveSceneAssistant, HiveSceneInstaller, HiveNavigationButton, HiveStationView>();
    registry.AddBehaviours<ItemBundleUI, BundleTraySlot, HoneyGeneratorView, SeedGeneratorView,
                           GeneratorTimerText>();
    registry.AddBehaviours<CraftingRecipeCell, CraftingStationCell, HiveCraftingPanel, WorkshopRecipeBook>();
    registry.AddBehaviours<HiveWorkshopSceneAssistant, HiveTopFloorStation, HiveWorkshopBeeView>();
    // A call takes a list of any length, here from three to five types, so a new component can
    // join the group it belongs to once its header is included above.
    registry.AddBehaviours<PurchaseMenu, PurchaseMenuCell, WorkshopFunctionGeneric, BuildingUpgrade>();
}

}  // namespace Quillmere
