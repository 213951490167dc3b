/*
 * Hands the garden's component types to a ComponentRegistry, in one function that keeps no state
 * and leaves the registry with its caller. The types travel as template arguments, so the lists
 * are fixed when the program is built, and a name that is not declared stops the build. The header
 * only forward-declares the registry, so callers do not compile the many headers included here.
 */
#include "garden/GardenComponents.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/items/ItemManager.h"
#include "core/lifecycle/EventBus.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "core/time/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "garden/bees/BeeActionsDurations.h"
#include "garden/bees/BeeAnimations.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeAI.h"
#include "garden/bees/view/BeeBehaviour.h"
#include "garden/bees/view/BeeInfoUI.h"
#include "garden/bees/view/BeeRankBadgeElement.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/view/EntityCreators.h"
#include "garden/grid/view/EntityStatusPanel.h"
#include "garden/grid/view/GardenSceneAssistant.h"
#include "garden/grid/view/GardenSceneInstaller.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridDecoView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "garden/grid/view/InWorldHiveView.h"
#include "garden/grid/view/ParticleView.h"
#include "garden/grid/view/WindParticleSystem.h"
#include "garden/planting/view/Draggable.h"
#include "garden/planting/view/ItemPalette.h"
#include "garden/planting/view/ItemPaletteInputHandler.h"
#include "garden/planting/view/ItemPaletteSceneInstaller.h"
#include "garden/planting/view/ItemPaletteTab.h"
#include "garden/planting/view/ItemTooltip.h"
#include "garden/planting/view/Seed.h"
#include "garden/planting/view/SeedPanel.h"
#include "garden/plants/view/CollectRewardPanel.h"
#include "garden/plants/view/NewFlowerDiscoveredPanel.h"
#include "hive/bundles/HiveManager.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {

void RegisterGardenComponents(ComponentRegistry& registry) {
    // A type stands in one list only, either under AddBases or under AddBehaviours, and appears
    // there once. Keep to that when adding one.
    registry.AddBases<EntityView, GridEntityView, ProgressableEntityView, PlantView, GridEntityCreator>();
    registry.AddBehaviours<GridDecoView, GridView, GridRenderer, GardenView, GardenSceneAssistant,
                           GardenSceneInstaller, FlowerViewCreator, MineViewCreator, ParticleView,
                           WindParticleSystem>();
    // Nothing here finds types by itself: a new view has to be added to a list by hand, and
    // leaving it out still compiles.
    registry.AddBehaviours<FlowerView, MineView, TreeView, EntityActionMarker, InWorldProgressLabel,
                           PlantTimerText, LightRayView, LightRayController>();
    registry.AddBehaviours<BeeView, BeeAI, BeeBehaviour, BeeViewManager>();
    registry.AddBehaviours<InWorldHiveView>();
    registry.AddBases<Draggable>();
    registry.AddBehaviours<BeeInfoUI, BeeRankBadgeElement>();
    registry.AddBehaviours<CollectRewardPanel, EntityStatusPanel, NewFlowerDiscoveredPanel, StarSparkle>();
    // PlaceholderDraggable and Seed are registered as behaviours in their own right, while
    // Draggable itself goes in through AddBases.
    registry.AddBehaviours<ItemPalette, ItemPaletteInputHandler, ItemPaletteSceneInstaller, ItemPaletteTab,
                           ItemTooltip, PlaceholderDraggable, Seed, SeedPanel>();
}

}  // namespace Quillmere
