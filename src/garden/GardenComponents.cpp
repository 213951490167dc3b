#include "garden/GardenComponents.h"

#include "core/items/Inventory.h"
#include "core/items/ItemManager.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "garden/bees/BeeActionsDurations.h"
#include "garden/bees/BeeAnimations.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeAI.h"
#include "garden/bees/view/BeeBehaviour.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/view/EntityCreators.h"
#include "garden/grid/view/GardenSceneAssistant.h"
#include "garden/grid/view/GardenSceneInstaller.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridDecoView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "garden/grid/view/ParticleView.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/overworld/view/InWorldHiveView.h"

namespace Quillmere {

void RegisterGardenComponents(ComponentRegistry& registry) {
    registry.AddBases<EntityView, GridEntityView, ProgressableEntityView, PlantView, GridEntityCreator>();
    registry.AddBehaviours<GridDecoView, GridView, GridRenderer, GardenView, GardenSceneAssistant,
                           GardenSceneInstaller, FlowerViewCreator, MineViewCreator, ParticleView>();
    registry.AddBehaviours<FlowerView, MineView, TreeView, EntityActionMarker, InWorldProgressLabel,
                           PlantTimerText, LightRayView, LightRayController>();
    registry.AddBehaviours<BeeView, BeeAI, BeeBehaviour, BeeViewManager>();
}

}  // namespace Quillmere
