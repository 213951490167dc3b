/*
 * Shows a mine as closed or open and lets the player act on an open one. Whether it is open is not
 * stored but worked out from the neighbouring cells, and it is worked out again when any mine is
 * destroyed. That answer picks the picture, the fog, the marker and whether a tap counts. Pictures
 * load asynchronously, so each callback checks that its result is still wanted before using it. A
 * tap can open the status panel, and the placement overlay then stays on until that panel closes
 * or a mine is destroyed.
 */
#include "garden/plants/view/MineView.h"

#include "core/items/ItemManager.h"
#include "core/progress/MilestoneManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "shell/assets/AssetLoader.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"

namespace Quillmere {

void MineView::Init(GridView& gardenBounds, ItemManager& itemManager,
                    EntityActionMarker::Factory& entityActionMarkerFactory,
                    AnalyticsManager& analyticsManager, MilestoneManager& milestoneManager,
                    AudioController& audioController, GridRenderer& gridRenderer) {
    _gardenBounds = &gardenBounds;
    _itemManager = &itemManager;
    _entityActionMarkerFactory = &entityActionMarkerFactory;
    _analyticsManager = &analyticsManager;
    _milestoneManager = &milestoneManager;
    _audioController = &audioController;
    _gridRenderer = &gridRenderer;
}

void MineView::ReadFields(Fields& fields) {
    EntityView::ReadFields(fields);
    fields.Require("fogRenderer", _fogRenderer);
}

void MineView::Start() {
    GridEntityView::Start();
    Listen(_itemManager->OnItemChanged, [this](const std::string&, const std::string&, int, int,
                                               const std::string&) { UpdateEntityActionMarker(); });
    // The destroyed mine's ID is ignored on purpose: clearing a neighbour can open this mine, so
    // each view looks at its surroundings again.
    Listen(_gardenManager->OnMineDestroyed, [this](const std::string&) {
        UpdateMineVisualStatus();
        UpdateEntityActionMarker();
        TurnOffPlacementOverlay();
    });
    Listen(MineEntity().OnInteractionStarted,
           [this] { _analyticsManager->LogEvent("MineChopped", {{"ItemID", MineEntity().ItemID()}}); });
    // The marker has to exist before UpdateMineVisualStatus runs, because the picture's callback
    // moves the marker without testing the handle.
    _entityActionMarker = Handle<EntityActionMarker>(&_entityActionMarkerFactory->Create(*this, GetNode()));
    UpdateEntityActionMarker();
    UpdateMineVisualStatus();
}

// One adjacent cell that is active and holds no mine is enough. A mine with mines on all its
// active sides is closed, and inactive tiles do not open it; clear one of those neighbours and the
// answer turns true.
bool MineView::IsMineOpen() const {
    for (const glm::ivec2 cell : MineEntity().GetAdjacentGridPositions()) {
        if (_gardenBounds->IsTileActive(cell) && !_gardenView->HasMine(cell)) return true;
    }
    return false;
}

bool MineView::IsFogShown() const {
    return _fogRenderer->GetSprite() != nullptr;
}

void MineView::UpdateEntityActionMarker() {
    if (!_entityActionMarker) return;
    if (!MineEntity().HasInteractCost() || !IsMineOpen()) {
        _entityActionMarker->HideMarker();
        return;
    }
    _entityActionMarker->SetupMarker(EntityActionMarker::ActionMarkerType::DoAction,
                                     EntityActionMarker::ActionMarkerIcons::Clear,
                                     MineEntity().GetFirstCostItemID());
}

// For an item ID X the picture is X while closed and X_OPEN once open, with X_FOG loaded
// separately for the fog. The name is stored before loading starts, so repeated calls in the same
// state do not load the picture again.
void MineView::UpdateMineVisualStatus() {
    const bool isOpen = IsMineOpen();
    const std::string wanted = MineEntity().ItemID() + (isOpen ? "_OPEN" : "");
    if (wanted != _currentMineFilename) {
        _currentMineFilename = wanted;
        _assetLoader->LoadMineSpriteAsync(wanted, Bind([this, wanted](const Sprite* sprite) {
                                              // If the mine opened while its closed picture was
                                              // loading, the stored name has changed and the late
                                              // picture is dropped.
                                              if (wanted != _currentMineFilename) return;
                                              _spriteRenderer->SetSprite(sprite);
                                              // Height in world units, used to put the marker near
                                              // the top edge. A picture 200 pixels high at 100
                                              // pixels per unit is 2 high; with its pivot at 0.5
                                              // the marker goes to (2 - 1) * 0.9 + 0.25 = 1.15.
                                              const float height = sprite->size.y / sprite->pixelsPerUnit;
                                              _entityActionMarker->GetNode().SetLocalPosition(
                                                  {0, (height - sprite->pivot.y * height) * 0.9f + 0.25f});
                                          }));
    }
    if (isOpen) {
        _fogRenderer->SetSprite(nullptr);
        _fogTweenSequence.Complete();
        _fogTweenSequence.Kill();
        // The mine may open before the fog has begun to move, so the waiting call is stopped as
        // well as the sequence.
        _fogTweenDelayedCall.Kill();
        return;
    }
    // The fog counts as shown only when its sprite has arrived, so several loads can be under way
    // at once; ShowFog uses the first and ignores the rest.
    if (!IsFogShown())
        _assetLoader->LoadMineSpriteAsync(MineEntity().ItemID() + "_FOG", Bind(&MineView::ShowFog));
}

void MineView::ShowFog(const Sprite* sprite) {
    // The fog may arrive after a neighbour was cleared and the mine opened.
    if (IsMineOpen() || IsFogShown()) return;
    _fogRenderer->SetSprite(sprite);
    _fogRenderer->SetAlpha(FOG_STARTING_OPACITY);
    Node& fog = _fogRenderer->GetNode();
    // A random wait of up to 4 seconds keeps neighbouring fogs out of step. One round then takes 8
    // seconds: 4 to thin out and sink slightly, 4 to return to the starting opacity and place, so
    // the loop has no jump.
    _fogTweenDelayedCall = Play(DelayedCall(
        GetEngine().EffectsRandom().Between(0, 4), Bind([this, &fog] {
            _fogTweenSequence =
                Play(Sequence()
                         .Append(FadeTo(*_fogRenderer, 0.3f, 4.0f, Ease::InOutSine))
                         .Join(LocalMoveTo(fog, {0, -0.02f}, 4.0f, Ease::InOutSine))
                         .Append(FadeTo(*_fogRenderer, FOG_STARTING_OPACITY, 4.0f, Ease::InOutSine))
                         .Join(LocalMoveTo(fog, {0, 0}, 4.0f, Ease::InOutSine))
                         .Loop());
        })));
}

void MineView::HandleTap() {
    // At level 4 a tap does nothing; at level 5 it works, provided the mine is open.
    if (_milestoneManager->PlayerLevel() < LEVEL_TO_ALLOW_TAPS || !IsMineOpen()) return;
    _audioController->FireAndForget("event:/SFX/Interact_Mine");
    _entityDisplayTagActive = false;
    _statusUIPanel = {};
    ProgressableEntityView::HandleTap();
    SetupStatusPanel();
    SetupPlacementOverlay();
}

void MineView::SetupStatusPanel() {
    EntityStatusPanel* panel = _statusUIPanel.Get();
    const ProgressableEntity* entity = Entity();
    if (!panel || !entity) return;
    panel->RemoveTimerDisplay();
    panel->ActiveBeeSideDisplay(false);
    panel->ChangeButtonText(entity->HasInteractCost() ? "Clear" : "Need Item");
}

void MineView::SetupPlacementOverlay() {
    // The panel's owner answers the request at once, by setting the open panel.
    if (!_gardenView->IsEntityStatusPanelOpen()) return;
    _isOverlayOn = true;
    _gridRenderer->Show(true);
    _gardenBounds->ActivateTileRenderer(true);
    _gardenBounds->ColourAvailableTiles();
    _panelClosing =
        _gardenView->OnEntityStatusPanelClosed.Subscribe(Bind(&MineView::TurnOffPlacementOverlay));
}

void MineView::TurnOffPlacementOverlay() {
    // The flag makes repeated calls harmless. It also means that when some mine is destroyed, only
    // the view that turned the overlay on turns it off.
    if (!std::exchange(_isOverlayOn, false)) return;
    _gridRenderer->Show(false);
    _gardenBounds->ActivateTileRenderer(false);
    _panelClosing = {};
}

void MineView::SetEntityUIActive(bool active) {
    if (active) {
        UpdateEntityActionMarker();
    } else if (_entityActionMarker) {
        _entityActionMarker->HideMarker();
    }
}

void MineView::OnDestroy() {
    _fogTweenSequence.Kill();
    _fogTweenDelayedCall.Kill();
}

}  // namespace Quillmere
