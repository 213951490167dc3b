/*
 * Declares the draggable seed and the factory that creates it for a flower ID and a panel. Init
 * and ReadFields supply its services and nodes, and the drag hooks inherited from Draggable then
 * drive it from pick-up to drop. The drag state kept here serves to notice changes between events,
 * such as leaving the panel or reaching another cell.
 */
#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "garden/planting/view/Draggable.h"
#include "garden/plants/Flower.h"
#include "shell/assets/AssetLoader.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

class DataStore;
class GardenManager;
class GardenView;
class GridView;
class Inventory;
class TutorialManager;

// A seed dragged out of the palette. Over the palette it is the seed's icon; over the garden a seedling that
// snaps from free cell to free cell. Dropped on a free cell it is planted there. It lasts one drag.
class Seed final : public Draggable {
public:
    static constexpr float SEEDLING_FOLLOW_SPEED = 6;  // world units a second
    // The snap takes this long whatever the distance, so a hop of 3 world units averages 12 units
    // a second.
    static constexpr float SEEDLING_SNAP_SECONDS = 0.25f;

    class Factory : public TemplateFactory<Seed> {
    public:
        using TemplateFactory::TemplateFactory;

        // ID and panel are set in the callback given to Make, because Start already needs the ID
        // to load the sprites.
        Seed& Create(std::string flowerID, Node& panelCollider) const {
            return Make([&](Seed& seed) {
                seed._flowerID = std::move(flowerID);
                seed._panelCollider = &panelCollider;
            });
        }
    };

    void Init(AssetLoader& assetLoader, GardenView& gardenView, GridView& gridView,
              Flower::Factory& flowerFactory, Inventory& inventory, AnalyticsManager& analyticsManager,
              HapticFeedbackManager& hapticFeedbackManager, AudioController& audioController,
              TutorialManager& tutorialManager, DataStore& dataStore, GardenManager& gardenManager);

    const std::string& FlowerID() const { return _flowerID; }
    bool IsSeedOverPanel() const;

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void OnPickedUp(glm::vec2 screenPosition, glm::vec2 worldPosition, Pointer& pointer) override;
    void OnDragged(glm::vec2 screenPosition, glm::vec2 worldPosition, Pointer& pointer) override;
    void OnDropped(glm::vec2 screenPosition, glm::vec2 worldPosition, Pointer& pointer) override;
    void UpdateImage();
    void Plant(glm::ivec2 cell, glm::vec2 worldPosition);
    bool IsPlantingStep() const;

    // The services are not owned by the seed and have to outlive it.
    AssetLoader* _assetLoader = nullptr;
    GardenView* _gardenView = nullptr;
    GridView* _gridView = nullptr;
    Flower::Factory* _flowerFactory = nullptr;
    Inventory* _inventory = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    AudioController* _audioController = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    DataStore* _dataStore = nullptr;
    GardenManager* _gardenManager = nullptr;

    Handle<Image> _seedSprite;
    Handle<Node> _seedCollider;
    const Template* _plantingEffect = nullptr;

    std::string _flowerID;
    // Has meaning only from pick-up on, when OnPickedUp sets it to force the first UpdateImage
    // through.
    bool _previousIsOverSeedPanel = false;
    // Created in OnCreate outside the seed's own node. OnDestroy allows for it being gone already.
    Handle<SpriteRenderer> _seedlingInWorldSprite;
    // The cell nearest the finger at the last drag event outside the panel, whether or not a seed
    // could go there.
    glm::ivec2 _previousTargetCell{};
    // The palette area; a drop over it plants nothing.
    Handle<Node> _panelCollider;
    // Set by the first drop and never cleared, since the seed is destroyed at the end of that
    // drop.
    bool _isDropped = false;
};

}  // namespace Quillmere
