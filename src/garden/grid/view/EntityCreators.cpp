/*
 * Replaces preset tiles with entities. Start only registers CreateOnce as a load listener;
 * CreateOnce calls the subclass's CreateEntity for a cell without earlier interaction, and removes
 * the tile in either case.
 */
#include "garden/grid/view/EntityCreators.h"

#include "core/lifecycle/GameCore.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/view/GardenSceneAssistant.h"
#include "garden/grid/view/GridView.h"

namespace Quillmere {

void GridEntityCreator::Start() {
    _gameCore->AddLoadListener(Bind(&GridEntityCreator::CreateOnce));
}

void GridEntityCreator::CreateOnce() {
    if (!_gardenManager->HasInteractedWithTile(_gridPosition)) CreateEntity();
    // Removing the tile also removes this object.
    _gardenSceneAssistant->GridEntityViewLayer().RemoveTile(_gridPosition);
}

void FlowerViewCreator::CreateEntity() {
    _flowerFactory->Create(_flowerID, _gridPosition);
}

void MineViewCreator::CreateEntity() {
    _mineFactory->Create(MineID, _gridPosition);
}

}  // namespace Quillmere
