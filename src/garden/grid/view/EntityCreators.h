#pragma once

#include "engine/render/Tile.h"
#include "engine/scene/Component.h"
#include "garden/plants/Flower.h"
#include "garden/plants/Mine.h"

namespace Quillmere {

class GameCore;
class GardenManager;
class GardenSceneAssistant;

// What a preset flower or mine tile leaves on the garden's entity layer. Once the game has loaded it makes
// the tile's entity, unless the cell was ever used, and then takes the tile away.
class GridEntityCreator : public Component, public ITileObject {
public:
    void Init(GameCore& gameCore, GardenManager& gardenManager, GardenSceneAssistant& gardenSceneAssistant) {
        _gameCore = &gameCore;
        _gardenManager = &gardenManager;
        _gardenSceneAssistant = &gardenSceneAssistant;
    }
    glm::ivec2 GridPosition() const { return _gridPosition; }

protected:
    void Start() override;
    virtual void CreateEntity() = 0;

    GardenManager* _gardenManager = nullptr;
    glm::ivec2 _gridPosition{};

private:
    void CreateOnce();

    GameCore* _gameCore = nullptr;
    GardenSceneAssistant* _gardenSceneAssistant = nullptr;
};

// A preset flower: the tile's property "flowerID" names its kind.
class FlowerViewCreator final : public GridEntityCreator {
public:
    void Init(Flower::Factory& flowerFactory) { _flowerFactory = &flowerFactory; }
    void Setup(std::string flowerID, glm::ivec2 gridPosition) {
        _flowerID = std::move(flowerID);
        _gridPosition = gridPosition;
    }

private:
    void OnPlaced(glm::ivec2 cell, const Tile& tile) override { Setup(tile.Property("flowerID"), cell); }
    void CreateEntity() override;

    Flower::Factory* _flowerFactory = nullptr;
    std::string _flowerID;
};

// A preset obstacle: the tile's property "mineID" names its kind.
class MineViewCreator final : public GridEntityCreator {
public:
    void Init(Mine::Factory& mineFactory) { _mineFactory = &mineFactory; }
    std::string MineID;

private:
    void OnPlaced(glm::ivec2 cell, const Tile& tile) override {
        _gridPosition = cell;
        MineID = tile.Property("mineID");
    }
    void CreateEntity() override;

    Mine::Factory* _mineFactory = nullptr;
};

}  // namespace Quillmere
