#pragma once

#include <memory>
#include <string>

#include "core/data/GUIDGenerator.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/GardenServices.h"

namespace Quillmere {

// Makes the entities of one class, new or from a save, and hands them to the garden manager. An item ID that
// the game's data does not know throws ArgumentError.
template <class Entity, class SaveData>
class GardenEntityFactory {
public:
    GardenEntityFactory(const GardenServices& services, Random& random)
        : _services(services), _random(random) {}

    std::shared_ptr<Entity> Create(std::string itemID, glm::ivec2 gridPosition) const {
        SaveData saveData;
        saveData.EntityID = GUIDGenerator::NewGUID(_random);
        saveData.ItemID = std::move(itemID);
        saveData.GridPosition = gridPosition;
        return Create(saveData);
    }

    std::shared_ptr<Entity> Create(const SaveData& saveData) const {
        const std::shared_ptr<Entity> entity(new Entity(saveData, _services));
        _services.gardenManager.Register(entity);
        return entity;
    }

private:
    const GardenServices& _services;
    Random& _random;
};

}  // namespace Quillmere
