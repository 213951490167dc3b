#include "garden/GardenComponents.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/EventBus.h"
#include "core/lifecycle/GameCore.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeInfoUI.h"
#include "garden/bees/view/BeeRankBadgeElement.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/view/EntityStatusPanel.h"
#include "garden/grid/view/GardenViewStandIns.h"
#include "garden/grid/view/GridDecoView.h"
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
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

void RegisterGardenComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<GridDecoView>();
    registry.AddBases<Draggable, ProgressableEntityView>();
    registry.AddBehaviours<BeeViewManager, GardenView, GridRenderer, GridView, ParticleView>();
    registry.AddBehaviours<BeeInfoUI, BeeRankBadgeElement>();
    registry.AddBehaviours<CollectRewardPanel, EntityStatusPanel, NewFlowerDiscoveredPanel, StarSparkle>();
    registry.AddBehaviours<ItemPalette, ItemPaletteInputHandler, ItemPaletteSceneInstaller, ItemPaletteTab,
                           ItemTooltip, PlaceholderDraggable, Seed, SeedPanel>();
}

}  // namespace Quillmere
