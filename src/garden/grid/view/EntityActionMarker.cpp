/*
 * Shows a marker over a garden entity: something to collect, an action to do, or move mode while
 * the entity is selected. SetupMarker and SetEntitySelected choose the picture and record in
 * _showMarker whether the marker is wanted. LateUpdate then decides frame by frame whether it is
 * really visible, as cutscenes, dialogs and the status panel hide it without changing that wish.
 * Icons load asynchronously, so their callback checks the wish again when it arrives. Taps go to
 * the entity's view, and presses are shared with the camera.
 */
#include "garden/grid/view/EntityActionMarker.h"

#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/ProgressableEntityView.h"
#include "shell/assets/AssetLoader.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/CameraInputHandler.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

// Keeps pointers without owning them, so these objects must outlive the marker. It has to run
// before SetupMarker, LateUpdate or a pointer event, which use them without a null test.
void EntityActionMarker::Init(GameCore& gameCore, SceneLoader& sceneLoader,
                              ModalDialogManager& modalDialogManager, MilestoneManager& milestoneManager,
                              AssetLoader& assetLoader, GardenView& gardenView) {
    _gameCore = &gameCore;
    _sceneLoader = &sceneLoader;
    _modalDialogManager = &modalDialogManager;
    _milestoneManager = &milestoneManager;
    _assetLoader = &assetLoader;
    _gardenView = &gardenView;
}

void EntityActionMarker::ReadFields(Fields& fields) {
    fields.Require("collectRenderer", _collectRenderer);
    fields.Require("doActionRenderer", _doActionRenderer);
    fields.Require("iconImage", _iconImage);
    fields.Require("moveModeRenderer", _moveModeRenderer);
    fields.Require("markerHolder", _markerHolder);
}

void EntityActionMarker::Start() {
    // Every marker stands as tall over its entity, whatever its pictures' size.
    if (const Sprite* base = _collectRenderer->GetSprite())
        GetNode().SetScale(MARKER_BASE_HEIGHT / base->WorldRect().Size().y);
}

// Hides the marker at once, so nothing shows over the new entity until SetupMarker or
// SetEntitySelected asks for it.
void EntityActionMarker::AttachMarker(ProgressableEntityView& entityView, Node& entityViewTransform) {
    _entityView = Handle<ProgressableEntityView>(&entityView);
    GetNode().SetParent(entityViewTransform);
    HideMarker();
}

void EntityActionMarker::SetupMarker(ActionMarkerType type, ActionMarkerIcons icon,
                                     const std::string& itemID) {
    if (!_markerHolder) return;
    // While the item palette is loaded, only the selected entity's marker may change; the others
    // keep their state.
    if (!_isSelected && _sceneLoader->IsSceneLoaded("ItemPalette")) return;
    _moveModeRenderer->GetNode().SetActive(false);
    _collectRenderer->GetNode().SetActive(type == ActionMarkerType::Collect);
    _doActionRenderer->GetNode().SetActive(type == ActionMarkerType::DoAction);
    // A do-action base says what it asks for by itself; only what waits to be collected is pictured.
    _iconImage->GetNode().SetActive(type == ActionMarkerType::Collect);
    const auto loaded = Bind(&EntityActionMarker::OnIconSpriteLoaded);
    // An item ID takes precedence over the icon argument, which is then ignored.
    if (!itemID.empty()) {
        _assetLoader->GetBasicIconSpriteForIDAsync(itemID, loaded);
    } else {
        const char* name = nullptr;
        switch (icon) {
            case ActionMarkerIcons::Nurture: name = ACTIONMARKER_ICONID_NURTURE; break;
            case ActionMarkerIcons::Harvest: name = ACTIONMARKER_ICONID_HARVEST; break;
            case ActionMarkerIcons::DeepMassage: name = ACTIONMARKER_ICONID_DEEPMASSAGE; break;
            case ActionMarkerIcons::Sing: name = ACTIONMARKER_ICONID_SING; break;
            case ActionMarkerIcons::Water: name = ACTIONMARKER_ICONID_WATER; break;
            // These two have no sprite by name, so no load starts, and LateUpdate shows the holder
            // instead of the callback.
            case ActionMarkerIcons::Clear:
            case ActionMarkerIcons::Collect: break;
        }
        if (name) _assetLoader->LoadEntityActionMarkerSpriteAsync(name, loaded);
    }
    _showMarker = true;
    // Something to collect bounces at any level. A do-action marker bounces only below
    // LEVEL_TO_STOP_DO_ACTION_BOUNCE and stands still from that level on.
    if (type == ActionMarkerType::Collect ||
        _milestoneManager->PlayerLevel() < LEVEL_TO_STOP_DO_ACTION_BOUNCE) {
        DoBounceAnimation();
    } else {
        KillAnimation();
    }
}

void EntityActionMarker::HideMarker() {
    if (!_markerHolder) return;
    // Must be cleared as well as the holder: otherwise LateUpdate or an icon still loading would
    // show the marker again.
    _showMarker = false;
    KillAnimation();
    _markerHolder->SetActive(false);
}

// Selecting swaps whatever was shown for the move-mode picture. Deselecting only hides the marker;
// SetupMarker must be called again to bring back the earlier kind.
void EntityActionMarker::SetEntitySelected(bool isSelected) {
    _isSelected = isSelected;
    if (!isSelected) {
        HideMarker();
        return;
    }
    _showMarker = true;
    _collectRenderer->GetNode().SetActive(false);
    _iconImage->GetNode().SetActive(false);
    _doActionRenderer->GetNode().SetActive(false);
    _moveModeRenderer->GetNode().SetActive(true);
    _markerHolder->SetActive(true);
}

// True as soon as the marker is wanted, even while its icon is loading or a dialog covers for it.
bool EntityActionMarker::MarkerDisplayed() const {
    return _showMarker || (_markerHolder && _markerHolder->IsShown());
}

void EntityActionMarker::KillAnimation() {
    _animationSequence.Complete();
    _animationSequence.Kill();
    _animationSequence = {};
}

void EntityActionMarker::DoBounceAnimation() {
    // A bounce already under way is left to run, so repeated SetupMarker calls do not make the
    // marker jump back to the start.
    if (!GetNode().IsActive() || _animationSequence.IsActive()) return;
    // Moves the holder and not this node, so the marker's place over the entity is untouched. One
    // round goes up by 0.09 and back in equal times.
    Node& holder = *_markerHolder;
    _animationSequence = Play(Sequence()
                                  .Append(LocalMoveYTo(holder, 0.09f, 1.0f, Ease::InOutSine))
                                  .Append(LocalMoveYTo(holder, 0.0f, 1.0f, Ease::InOutSine))
                                  .Loop());
}

void EntityActionMarker::OnIconSpriteLoaded(const Sprite* sprite) {
    if (_iconImage) {
        _iconImage->SetSprite(sprite);
        // The box is in the units of the icon's face, which the template fits to the base.
        const glm::vec2 size = sprite->WorldRect().Size();
        // The smaller ratio keeps the icon's proportions and fits both sides: an icon twice as
        // wide as the box but just as high gets min(0.5, 1) = 0.5.
        _iconImage->GetNode().SetScale(std::min(MARKER_ICON_WIDTH / size.x, MARKER_ICON_HEIGHT / size.y));
    }
    // HideMarker may have run during the load, so the wish is read now and not when the load
    // began.
    if (_markerHolder) _markerHolder->SetActive(_showMarker);
}

void EntityActionMarker::LateUpdate(float) {
    if (!_markerHolder) return;
    const bool shown = _showMarker && !_sceneLoader->IsSceneLoaded("CutsceneScene") &&
                       !_modalDialogManager->IsShowingDialog() && !_gardenView->IsEntityStatusPanelOpen();
    // Touches the node only on a change, and shows the marker again by itself once the dialog,
    // panel or cutscene is gone.
    if (_markerHolder->IsActive() != shown) _markerHolder->SetActive(shown);
}

// Hands the press to the camera's input handler as well, so a press that lands on a marker still
// reaches it. Without a main camera nothing happens.
void EntityActionMarker::OnPointerDown(Pointer& pointer) {
    if (CameraController* camera = _gameCore->MainCameraController())
        camera->CameraInputHandler().GrabInProgressDrag(pointer);
}

void EntityActionMarker::OnPointerUp(Pointer& pointer) {
    // A pointer that is dragging is left alone here. DragEnded is sent only for a release without
    // a drag, to close what OnPointerDown handed over.
    if (pointer.IsDragging()) return;
    if (CameraController* camera = _gameCore->MainCameraController())
        camera->CameraInputHandler().DragEnded(pointer);
}

// Does nothing before AttachMarker has set a view or once the handle no longer holds one.
void EntityActionMarker::MarkerTapped() {
    if (_entityView) _entityView->HandleTap();
}

}  // namespace Quillmere
