/*
 * Carries one seed from the palette to the garden, using an icon that follows the finger on the
 * screen and a seedling preview placed in the world. From pick-up on, one of the two is active,
 * depending on whether the seed is over the panel. Dragging moves both and highlights the nearest
 * cell; dropping plants the seed if the cell allows it and then destroys the seed in either case.
 * The preview is a separate node at the scene's root, so OnCreate and OnDestroy have to manage its
 * life by hand.
 */
#include "garden/planting/view/Seed.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "shell/assets/AssetLoader.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

void Seed::Init(AssetLoader& assetLoader, GardenView& gardenView, GridView& gridView,
                Flower::Factory& flowerFactory, Inventory& inventory, AnalyticsManager& analyticsManager,
                HapticFeedbackManager& hapticFeedbackManager, AudioController& audioController,
                TutorialManager& tutorialManager, DataStore& dataStore, GardenManager& gardenManager) {
    _assetLoader = &assetLoader;
    _gardenView = &gardenView;
    _gridView = &gridView;
    _flowerFactory = &flowerFactory;
    _inventory = &inventory;
    _analyticsManager = &analyticsManager;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _audioController = &audioController;
    _tutorialManager = &tutorialManager;
    _dataStore = &dataStore;
    _gardenManager = &gardenManager;
}

void Seed::ReadFields(Fields& fields) {
    fields.Require("seedSprite", _seedSprite);
    fields.Require("seedCollider", _seedCollider);
    fields.Require("plantingEffect", _plantingEffect);
}

void Seed::OnCreate() {
    // Made a child of the root and not of the seed, so that the seed's screen position does not
    // shift it.
    Node& preview = GetNode().GetScene().Root().CreateChild("SeedlingPreview");
    SpriteRenderer& renderer = preview.Add<SpriteRenderer>();
    renderer.SetSortingLayer("Fog");
    renderer.SetSortingOrder(3);
    preview.SetActive(false);
    _seedlingInWorldSprite = &renderer;
    // The icon stays disabled until its sprite has loaded, so that no empty image shows.
    _seedSprite->SetEnabled(false);
}

void Seed::Start() {
    // A flower counts as unknown only if it has data and is undiscovered. An ID without data is
    // loaded under its own name.
    const bool isUnknown =
        _dataStore->FlowerData().TryGet(_flowerID) && !_gardenManager->GetIsFlowerDiscovered(_flowerID);
    _assetLoader->LoadSeedSpriteAsync(isUnknown ? FlowerData::FLOWER_UNKNOWN_ID : _flowerID,
                                      Bind([this](const Sprite* sprite) {
                                          _seedSprite->SetSprite(sprite);
                                          _seedSprite->SetEnabled(true);
                                      }));
    // The seedling is loaded under the real ID even when the icon shows the unknown seed. The
    // preview is tested in the callback because it may be gone by the time the sprite arrives.
    _assetLoader->LoadFlowerSpriteAsync(_flowerID, GrowStage::Seedling, 0, Bind([this](const Sprite* sprite) {
                                            if (_seedlingInWorldSprite)
                                                _seedlingInWorldSprite->SetSprite(sprite);
                                        }));
}

void Seed::OnDestroy() {
    if (!_seedlingInWorldSprite) return;
    // Tweens are stopped first so that none goes on moving a destroyed node.
    KillTweens(_seedlingInWorldSprite->GetNode());
    _seedlingInWorldSprite->GetNode().Destroy();
}

bool Seed::IsSeedOverPanel() const {
    // Tests a single point, the collider's position, and not its area. Without a panel the answer
    // is false and the seed counts as being over the garden.
    return _panelCollider && _panelCollider->WorldRect().Contains(_seedCollider->Position());
}

void Seed::UpdateImage() {
    const bool isOver = IsSeedOverPanel();
    // Nodes are switched only when the seed crosses the panel's edge, not on each drag event.
    if (isOver == _previousIsOverSeedPanel) return;
    _seedSprite->GetNode().SetActive(isOver);
    _seedlingInWorldSprite->GetNode().SetActive(!isOver);
    _previousIsOverSeedPanel = isOver;
}

void Seed::OnPickedUp(glm::vec2 screenPosition, glm::vec2 worldPosition, Pointer& pointer) {
    Draggable::OnPickedUp(screenPosition, worldPosition, pointer);
    GetNode().SetPosition(screenPosition);
    _seedlingInWorldSprite->GetNode().SetPosition(worldPosition);
    // A finger that leaves the palette within the first step must still see the seedling.
    _previousIsOverSeedPanel = !IsSeedOverPanel();
    // The stored state was just set to the opposite of the real one, so this call cannot return
    // early. Over the panel, for example, it holds false, differs from true, and the icon is shown
    // and the preview hidden.
    UpdateImage();
}

void Seed::OnDragged(glm::vec2 screenPosition, glm::vec2 worldPosition, Pointer&) {
    UpdateImage();
    bool isTarget = false;
    bool isNewTarget = false;
    // The preview heads for the finger unless a free cell is found below, which then becomes the
    // goal.
    glm::vec2 goal = worldPosition;
    if (IsSeedOverPanel()) {
        _gridView->HighlightAvailableTile({}, true);
    } else {
        const glm::ivec2 cell = _gridView->GetClosestGridCoordinate(worldPosition);
        if (_gridView->IsTileActive(cell) && !_gardenView->HasEntity(cell)) {
            isTarget = true;
            isNewTarget = cell != _previousTargetCell;
            goal = _gridView->ConvertGridPositionToWorldPosition(cell);
        }
        // Stored for blocked cells too. Going from free cell (2, 3) to occupied (2, 4) and back
        // makes (2, 3) a new target again, so the seedling snaps to it once more.
        _previousTargetCell = cell;
        _gridView->HighlightAvailableTile(cell, false);
    }
    GetNode().SetPosition(screenPosition);

    Node& preview = _seedlingInWorldSprite->GetNode();
    // Off a free cell the goal moves with the finger, so the tween is replaced at each event. On
    // an unchanged free cell neither branch runs and the snap under way can finish; restarting it
    // each time would keep delaying its end.
    if (!isTarget) {
        KillTweens(preview);
        Play(MoveTo(preview, goal, AtSpeed(SEEDLING_FOLLOW_SPEED), Ease::OutSine));
    } else if (isNewTarget) {
        KillTweens(preview);
        Play(MoveTo(preview, goal, SEEDLING_SNAP_SECONDS, Ease::OutSine));
    }
}

void Seed::OnDropped(glm::vec2 screenPosition, glm::vec2 worldPosition, Pointer&) {
    // A second drop is ignored, so one seed cannot be planted twice.
    if (std::exchange(_isDropped, true)) return;
    if (IsPlantingStep()) _analyticsManager->LogEvent("EndSeedlingDrag", {{"ItemID", _flowerID}});
    GetNode().SetPosition(screenPosition);

    if (IsSeedOverPanel()) {
        _audioController->FireAndForget("event:/SFX/Error");
    } else if (const glm::ivec2 cell = _gridView->GetClosestGridCoordinate(worldPosition);
               _gridView->IsTileActive(cell)) {
        // An active cell that is occupied, or a seed no longer in stock, leads to no planting and
        // no sound; the seed just disappears.
        GetLog().Info("Closest active tile: ({}, {})", cell.x, cell.y);
        // Another finger may have planted the last of these seeds during this drag.
        if (!_gardenView->HasEntity(cell) && _inventory->HasAny(_flowerID)) Plant(cell, worldPosition);
    }
    GetNode().Destroy();
}

// Makes no checks of its own: OnDropped has already made sure that the cell is active and free and
// that a seed is in stock.
void Seed::Plant(glm::ivec2 cell, glm::vec2 worldPosition) {
    // The effect goes under the grid's parent, so it does not disappear with the seed. If the grid
    // has no parent, the effect is skipped and planting goes on.
    if (Node* parent = _gridView->GetNode().Parent()) {
        Node& effect = Instantiate(*_plantingEffect, *parent);
        effect.SetPosition(worldPosition);
    }
    // Planting may rebuild or close the palette that holds this seed; what follows needs only services.
    _flowerFactory->Create(_flowerID, cell);
    _inventory->RemoveAmount(_flowerID, 1);
    _gridView->HighlightAvailableTile({}, true);
    _analyticsManager->LogEvent("SeedPlanted", {{"ItemID", _flowerID}});
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::LightImpact);
    _audioController->FireAndForget("event:/SFX/PlantFlower");
}

bool Seed::IsPlantingStep() const {
    const Tutorial* tutorial = _tutorialManager->MainTutorial();
    // The step is recognised by its title text, so a change to that title also stops the
    // EndSeedlingDrag event.
    return tutorial && !tutorial->IsComplete() && tutorial->CurrentStep()->TitleText == "Planting Seedlings";
}

}  // namespace Quillmere
