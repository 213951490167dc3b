/*
 * Works out, from the loaded scenes and the player's seeds and flowers, which button the tutorial
 * arrow should point at. Nothing is stored, so a rule can be asked again whenever the game
 * changes. The nectar rules try ToGarden first and look at the palette only once the garden is
 * loaded.
 */
#include "story/tutorial/HelpArrows.h"

#include "core/items/Inventory.h"
#include "garden/grid/GardenManager.h"
#include "garden/plants/Flower.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere::HelpArrows {
namespace {

constexpr const char* PALETTE_BUTTON = "PlaceFlowerUIButton";
constexpr const char* GARDEN_BUTTON = "NavGardenUIButton";
constexpr const char* HIVE_BUTTON = "NavHiveUIButton";
constexpr const char* MAP_BUTTON = "NavOverworldUIButton";

Target Unless(bool isDone, const char* button) {
    return isDone ? Target() : button;
}

bool IsPaletteOpen(const TutorialServices& game) {
    return game.sceneLoader.IsSceneLoaded(ITEM_PALETTE_SCENE_NAME);
}

bool HoldsSeeds(const TutorialServices& game) {
    return game.inventory.GetItems(InventoryCategoryType::Flower).Count() > 0;
}

// False for an empty garden, and for one whose flowers are all at the Clearing stage.
bool IsNectarComing(const TutorialServices& game) {
    return std::ranges::any_of(game.gardenManager.AllFlowers().values_container(), [](const auto& entry) {
        return entry.second->GetFlowerStage() != Flower::FlowerStage::Clearing;
    });
}

}  // namespace

Target ToPalette(const TutorialServices& game) {
    return Unless(IsPaletteOpen(game), PALETTE_BUTTON);
}

Target ToGarden(const TutorialServices& game) {
    return Unless(game.sceneLoader.IsSceneLoaded(GARDEN_SCENE_NAME), GARDEN_BUTTON);
}

Target ToHive(const TutorialServices& game) {
    if (IsPaletteOpen(game)) return PALETTE_BUTTON;
    const SceneLoader& scenes = game.sceneLoader;
    return Unless(scenes.IsSceneLoaded(HIVE_SCENE_NAME) || scenes.IsSceneLoaded(HIVE_WORKSHOP_SCENE_NAME),
                  HIVE_BUTTON);
}

Target ToMap(const TutorialServices& game) {
    if (IsPaletteOpen(game)) return PALETTE_BUTTON;
    return Unless(game.sceneLoader.IsSceneLoaded(OVERWORLD_SCENE_NAME), MAP_BUTTON);
}

// With the palette open, the arrow goes once there are seeds to drag out; without seeds it points
// at the button again. With it shut, it points there until nectar is coming.
Target ToRepairNectar(const TutorialServices& game) {
    if (Target wayBack = ToGarden(game)) return wayBack;
    return Unless(IsPaletteOpen(game) ? HoldsSeeds(game) : IsNectarComing(game), PALETTE_BUTTON);
}

// Here the seeds decide first: with some in hand the arrow stays until nectar is coming, and with
// none it shows only while the palette is open.
Target ToFogNectar(const TutorialServices& game) {
    if (Target wayBack = ToGarden(game)) return wayBack;
    return Unless(HoldsSeeds(game) ? IsNectarComing(game) : !IsPaletteOpen(game), PALETTE_BUTTON);
}

}  // namespace Quillmere::HelpArrows
