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
#include "hive/crafting/view/HiveStationView.h"
#include "hive/merge/MergeTableHelper.h"
#include "hive/merge/view/MergeTableClearAbilityIcon.h"
#include "hive/merge/view/MergeTableHelperHUDSceneAssistant.h"
#include "hive/merge/view/MergeTableInputHandler.h"
#include "shell/assets/AssetLoader.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

void RegisterHiveComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<MergeTableView, MergeTableInputHandler, MergeTableItemView>();
    registry.AddBehaviours<MergeTableClearAbilityIcon, MergeTableClearAbilityObject,
                           MergeTableHelperHUDSceneAssistant>();
    registry.AddBehaviours<HiveSceneAssistant, HiveSceneInstaller, HiveNavigationButton, HiveStationView>();
    registry.AddBehaviours<ItemBundleUI, BundleTraySlot, HoneyGeneratorView, SeedGeneratorView,
                           GeneratorTimerText>();
}

}  // namespace Quillmere
