/*
 * Answers cell questions straight from the entities' footprints and the tile layer, with no cell
 * map to keep up to date. It also holds the timed end of a particle view and the lookup of a
 * scene's grid view.
 */
#include "garden/grid/view/GardenViewStandIns.h"

#include "garden/plants/Flower.h"
#include "garden/plants/Mine.h"
#include "garden/plants/Tree.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"

namespace Quillmere {

bool GardenView::HasEntity(glm::ivec2 cell) const {
    const auto covers = [cell](const auto& entities) {
        for (const auto& [id, entity] : entities) {
            if (entity->DoesFootprintContainPosition(cell)) return true;
        }
        return false;
    };
    return covers(_gardenManager->AllFlowers()) || covers(_gardenManager->AllMines()) ||
           covers(_gardenManager->AllTrees());
}

ProgressableEntityView* GardenView::TryGetFlower(glm::ivec2 cell) const {
    // Compares the entity's own grid position, not its whole footprint.
    for (const auto& [id, view] : _flowers) {
        if (view && view->Entity()->GridPosition() == cell) return view.Get();
    }
    return nullptr;
}

bool GridView::IsTileActive(glm::ivec2 cell) const {
    const Tile* tile = _layer->GetTile(cell);
    // A missing tile is inactive and a tile without a key is active. With "xo" as the inaccessible
    // keys, a tile keyed "o" is inactive.
    return tile && !(tile->key && _inaccessibleKeys.find(*tile->key) != std::string::npos);
}

glm::ivec2 GridView::GetClosestGridCoordinate(glm::vec2 point) const {
    const glm::ivec2 origin = _layer->OriginCell();
    return glm::clamp(_layer->WorldToCell(point), origin, origin + _layer->SizeInCells());
}

Routine ParticleView::Expire() {
    // The wait suspends this routine, and the node goes after two seconds.
    co_await Seconds(2);
    GetNode().Destroy();
}

GridView* GridViewOf(const PlaceholderSceneAssistant& sceneAssistant) {
    return sceneAssistant.GetNode().GetScene().Root().Find<GridView>();
}

}  // namespace Quillmere
