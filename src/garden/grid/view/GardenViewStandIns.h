#pragma once

// Stand-ins for the garden's world views, which are not in the game yet. Each keeps only the
// operations that the panels, the palette and the seed call, under the names they will have. When the real
// views land, this file gives way to their headers.

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

#include "core/data/DataStore.h"
#include "engine/render/TileLayer.h"
#include "engine/scene/Fields.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/ProgressableEntity.h"

namespace Quillmere {

class EntityStatusPanel;
class PlaceholderSceneAssistant;

// The view of a flower or mine, as far as the status panel and the palette see it.
class ProgressableEntityView : public Component {
public:
    void Init(DataStore& dataStore) { _dataStore = &dataStore; }

    void SetEntity(std::shared_ptr<ProgressableEntity> entity) { _entity = std::move(entity); }
    ProgressableEntity* Entity() const { return _entity.get(); }
    DataStore::BasicDataDetails BasicDataDetails() const {
        return _dataStore->GetBasicDataDetailsForID(_entity->ItemID());
    }

    virtual void SetEntityUIActive(bool /*active*/) {}
    virtual void UpdateShowSelectedIcon(bool /*show*/) {}

private:
    DataStore* _dataStore = nullptr;
    std::shared_ptr<ProgressableEntity> _entity;
};

// The garden's cells as the entities cover them.
class GardenView final : public Component {
public:
    using Views = tsl::ordered_map<std::string, Handle<ProgressableEntityView>>;

    void Init(GardenManager& gardenManager) { _gardenManager = &gardenManager; }

    Handle<EntityStatusPanel> ActiveEntityStatusPanel;

    const Views& AllFlowers() const { return _flowers; }
    const Views& AllMines() const { return _mines; }
    bool HasEntity(glm::ivec2 cell) const;
    ProgressableEntityView* TryGetFlower(glm::ivec2 cell) const;
    void UpdateEntityGridPosition(ProgressableEntityView&, glm::ivec2) {}
    void SetFlowerEffectsVisibility(bool) {}

private:
    GardenManager* _gardenManager = nullptr;
    Views _flowers;
    Views _mines;
};

// One tile layer of the garden, in cells.
class GridView final : public Component {
public:
    glm::ivec2 GetClosestGridCoordinate(glm::vec2 point) const;
    bool IsTileActive(glm::ivec2 cell) const;
    glm::vec2 ConvertGridPositionToWorldPosition(glm::ivec2 cell) const { return _layer->CellToWorld(cell); }
    void HighlightAvailableTile(glm::ivec2, bool) {}
    void ActivateTileRenderer(bool) {}
    void ColourAvailableTiles() {}
    void ResetTileColour(glm::ivec2) {}

private:
    void ReadFields(Fields& fields) override {
        fields.Require("layer", _layer);
        fields.Read("inaccessible", _inaccessibleKeys);
    }

    Handle<TileLayer> _layer;
    std::string _inaccessibleKeys;  // the keys of the tiles that are part of the layer but not usable
};

// The thin lines over the grid, shown while the player places things.
class GridRenderer final : public Component {};

// Shows and hides the garden's bees.
class BeeViewManager final : public Component {
public:
    void SetBeesVisibility(bool visible) { BeesVisible = visible; }
    // The bee's view goes along with the flower she works on.
    void MoveBeeView(const std::string&, glm::vec2) {}
    bool BeesVisible = true;
};

// Lets off its particles, then goes.
class ParticleView final : public Component {
    void Start() override { StartRoutine(Expire()); }
    Routine Expire();
};

// The game scene's grid view, found through its assistant.
GridView* GridViewOf(const PlaceholderSceneAssistant& sceneAssistant);

}  // namespace Quillmere
