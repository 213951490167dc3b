/*
 * Decides at finger-down whether a touch carries the selected flower or goes to the camera, and
 * settles the result at finger-up. A press on the flower already selected allows a drag, which
 * Update starts and moves frame by frame; any other press is handed to the camera handler. On
 * release, a camera touch that hardly moved the view counts as a tap and changes the selection,
 * while a carried flower goes to DropSelected. The flags set at finger-down are cleared at
 * finger-up, so each touch starts afresh.
 */
#include "garden/planting/view/ItemPaletteInputHandler.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "garden/bees/BeeManager.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "shell/camera/CameraInputHandler.h"

namespace Quillmere {

void ItemPaletteInputHandler::Init(Camera& mainCamera, CameraInputHandler& cameraInputHandler,
                                   GardenView& gardenView, GridView& gridView, BeeManager& beeManager,
                                   BeeViewManager& beeViewManager) {
    _mainCamera = &mainCamera;
    _cameraInputHandler = &cameraInputHandler;
    _gardenView = &gardenView;
    _gridView = &gridView;
    _beeManager = &beeManager;
    _beeViewManager = &beeViewManager;
}

glm::vec2 ItemPaletteInputHandler::WorldPointOf(const Pointer& pointer) const {
    return _mainCamera->ScreenToWorldPoint(pointer.Position());
}

void ItemPaletteInputHandler::DeselectEntity() {
    if (_selectedEntityView) _selectedEntityView->UpdateShowSelectedIcon(false);
    _selectedEntityView = {};
}

void ItemPaletteInputHandler::OnDestroy() {
    DeselectEntity();
    // Lifts the cap in case the palette closes in the middle of a drag, when OnPointerUp has not
    // done it.
    GetEngine().SetFrameRateCap(std::nullopt);
}

void ItemPaletteInputHandler::OnPointerDown(Pointer& pointer) {
    if (!_gridView || !_gardenView) return;
    const glm::ivec2 cell = _gridView->GetClosestGridCoordinate(WorldPointOf(pointer));
    _currentInput = &pointer;
    _currentInputTarget = _gardenView->TryGetFlower(cell);
    // Moving a flower takes two touches: a tap to select it, then a press that drags it. The
    // target is tested first so that an empty cell does not match an empty selection.
    if (_currentInputTarget && _currentInputTarget == _selectedEntityView) {
        _canDragTarget = true;
    } else {
        _cameraInputHandler->GrabInProgressDrag(pointer);
        _inputHandledByCamera = true;
        // OnPointerUp compares the camera with this position to tell a pan from a tap.
        _cameraStartPosition = _mainCamera->GetNode().Position();
    }
}

void ItemPaletteInputHandler::Update(float) {
    if (!_selectedEntityView || !_currentInput || _inputHandledByCamera || !_gridView) return;
    const glm::vec2 world = WorldPointOf(*_currentInput);
    // The drag begins at the first Update after the press, without waiting for the finger to move.
    // A still press on the selected flower therefore also ends in DropSelected, which puts it back
    // on its cell.
    if (_canDragTarget && !_dragInProgress) {
        // A flower carried under a finger follows it at the full pace.
        _dragInProgress = true;
        GetEngine().SetFrameRateCap(DRAG_FRAME_RATE);
    }
    if (!_dragInProgress) return;
    _selectedEntityView->GetNode().SetPosition(world);
    _gridView->HighlightAvailableTile(_gridView->GetClosestGridCoordinate(world), false);
}

void ItemPaletteInputHandler::OnPointerUp(Pointer& pointer) {
    _canDragTarget = false;
    GetEngine().SetFrameRateCap(std::nullopt);
    if (_inputHandledByCamera) {
        _cameraInputHandler->DragEnded(pointer);
        _inputHandledByCamera = false;
        const glm::vec2 moved = _mainCamera->GetNode().Position() - _cameraStartPosition;
        // This compares a squared distance, so 0.01 stands for 0.1 world units. A camera shift of
        // 0.08 gives 0.0064 and is still a tap; a shift of 0.2 gives 0.04 and is a pan, which
        // leaves the selection alone.
        if (glm::dot(moved, moved) > 0.01f) {
            _currentInput = {};
            return;
        }
    }
    _currentInput = {};
    // Reads and clears the flag in one step. The flower's view may have gone during the drag, in
    // which case there is nothing to drop.
    if (std::exchange(_dragInProgress, false)) {
        if (_selectedEntityView) DropSelected(WorldPointOf(pointer));
        return;
    }
    // What remains is a tap. On a cell without a flower the target is empty, so the tap only
    // deselects.
    if (_currentInputTarget != _selectedEntityView) {
        DeselectEntity();
        _selectedEntityView = _currentInputTarget;
        if (_selectedEntityView) _selectedEntityView->UpdateShowSelectedIcon(true);
    }
}

void ItemPaletteInputHandler::DropSelected(glm::vec2 world) {
    ProgressableEntityView& view = *_selectedEntityView;
    ProgressableEntity* entity = view.Entity();
    const glm::ivec2 cell = _gridView->GetClosestGridCoordinate(world);
    // An inactive or occupied cell fails this test, and the flower goes back to its old cell
    // further down.
    if (entity && _gridView->IsTileActive(cell) && !_gardenView->HasEntity(cell)) {
        // Read before SetGridPosition replaces it, since the tile colour and the bee's offset both
        // need the old cell.
        const glm::ivec2 old = entity->GridPosition();
        _gardenView->UpdateEntityGridPosition(view, cell);
        entity->SetGridPosition(cell);
        _gridView->HighlightAvailableTile({}, true);
        _gridView->ResetTileColour(old);
        const glm::vec2 offset = _gridView->ConvertGridPositionToWorldPosition(cell) -
                                 _gridView->ConvertGridPositionToWorldPosition(old);
        // The bee at work on the flower goes along with it.
        for (const auto& [id, bee] : _beeManager->BeesCollection()) {
            // Bees are matched by the entity they are working on. The loop stops at the first
            // match, so one bee at most is moved, and one without a view is left alone.
            if (bee->CurrentTask() != entity->EntityID()) continue;
            if (const auto found = _beeViewManager->AllBeeViews().find(id);
                found != _beeViewManager->AllBeeViews().end() && found->second) {
                Node& beeNode = found->second->GetNode();
                beeNode.SetPosition(beeNode.Position() + offset);
            }
            break;
        }
    }
    // Runs whether or not the move was accepted: GridPosition is the new cell after a move and the
    // old one otherwise, so the flower always ends on a cell and not under the finger.
    if (entity)
        view.GetNode().SetPosition(_gridView->ConvertGridPositionToWorldPosition(entity->GridPosition()));
    // Its depth goes with its place, for what it is drawn in front of and what a finger finds first.
    view.UpdateZPosition();
}

}  // namespace Quillmere
