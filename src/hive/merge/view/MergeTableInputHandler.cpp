/*
 * Turns pointer input on the merge table into taps, item drags and camera drags. A press on an
 * item makes that pointer the current one, and a press anywhere else is handed to the camera until
 * its release. Update turns the held press into a drag once it has moved far enough, and tells the
 * view which command the cell below would bring. OnPointerUp executes a command or reports a tap,
 * and Forget then makes room for the next press.
 */
#include "hive/merge/view/MergeTableInputHandler.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "hive/merge/view/OverlayLookup.h"
#include "shell/camera/CameraController.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/Tooltip.h"

namespace Quillmere {

void MergeTableInputHandler::Init(GameCore& gameCore, SceneLoader& sceneLoader,
                                  const SceneCollection& sceneCollection, const DataStore& dataStore,
                                  MergeTableGridManager& mergeTableGridManager,
                                  HapticFeedbackManager& hapticFeedbackManager) {
    _gameCore = &gameCore;
    _sceneLoader = &sceneLoader;
    _sceneCollection = &sceneCollection;
    _dataStore = &dataStore;
    _mergeTableGridManager = &mergeTableGridManager;
    _hapticFeedbackManager = &hapticFeedbackManager;
}

void MergeTableInputHandler::OnCreate() {
    _mergeTableView = GetNode().Get<MergeTableView>();
    // Thrown at creation, so that a badly assembled scene fails here and not at the first touch.
    if (!_mergeTableView) throw Error("The merge table's input stands beside no MergeTableView.");
}

void MergeTableInputHandler::Start() {
    _gameCore->AddLoadListener(Bind(&MergeTableInputHandler::SetupCamera));
}

void MergeTableInputHandler::SetupCamera() {
    CameraController* controller = _gameCore->MainCameraController();
    if (!controller) return;
    _mainCamera = &controller->MainCamera();
    _cameraInputHandler = &controller->CameraInputHandler();
}

// Needs _mainCamera to be set, which is why OnPointerDown and Update ask IsInitialised first.
glm::vec2 MergeTableInputHandler::ToWorld(glm::vec2 screenPoint) const {
    return _mainCamera->ScreenToWorldPoint(screenPoint);
}

void MergeTableInputHandler::OnPointerDown(Pointer& pointer) {
    // One item is held at a time. A second finger that lands meanwhile gets no item and is not
    // passed to the camera, and its release runs through OnPointerUp without effect.
    if (!IsInitialised() || _currentInput) return;

    const glm::vec2 world = ToWorld(pointer.Position());
    const std::optional<HexCoordinates> cell = _mergeTableView->WorldToGridPosition(world);
    const std::optional<std::string> item =
        cell ? _mergeTableGridManager->GetItemAtIndex(*cell) : std::nullopt;
    if (!item) {
        _cameraInputHandler->GrabInProgressDrag(pointer);
        // Remembered by ID, so that the release of this finger goes to the camera and is not taken
        // for a tap on the table.
        _inputsSentToCameraInputHandler.insert(pointer.ID());
        return;
    }
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::Selection);
    _itemCurrentlyGrabbed = *item;
    if (!_dragInProgress) _tapWindow = StartRoutine(TooltipTapWindow());
    _inputStartWorldPosition = _lastWorldPosition = world;
    _inputStartCell = *cell;
    _previousDragTargetCell = cell;
    _currentInput = &pointer;
    _currentInputID = pointer.ID();
}

// Runs before the frame is drawn, so the item stands under the finger in the frame the finger moved.
void MergeTableInputHandler::Update(float) {
    if (!IsInitialised() || !_currentInput) return;
    const glm::vec2 world = ToWorld(_currentInput->Position());
    _lastWorldPosition = world;
    if (!_dragInProgress) {
        const glm::vec2 moved = world - _inputStartWorldPosition;
        // Small tremors of the finger do not start a drag. Squared lengths are compared, which
        // spares the root: a move of (3, 4) gives 25, and that is held against the squared limit.
        if (glm::dot(moved, moved) <= DRAG_START_SQUARED_DISTANCE) return;
    }
    const std::optional<HexCoordinates> cell = _mergeTableView->WorldToGridPosition(world);
    if (!_dragInProgress) {
        // The view picks the item up where the press began, as the finger may have crossed into
        // another cell before the drag was recognised.
        _mergeTableView->DragStart(_inputStartWorldPosition);
        _dragInProgress = true;
        // Meant for the drag alone: Forget lifts the cap on release, and OnDestroy lifts it if the
        // scene goes first.
        GetEngine().SetFrameRateCap(DRAG_FRAME_RATE_CAP);
        // A drag ends the chance of a tooltip, even if the finger is lifted within the window.
        _tapWindow.Stop();
        // The first report is made whatever the cell is, since the view has heard nothing of this
        // drag's target yet. After that, only a change of cell calls for a new calculation.
        _mergeTableView->DragTargetCellChanged(CalculateCommand(cell));
    } else if (cell != _previousDragTargetCell) {
        _mergeTableView->DragTargetCellChanged(CalculateCommand(cell));
    }
    _mergeTableView->DragUpdate(world);
    _previousDragTargetCell = cell;
}

// A merge is preferred wherever the dragged item would complete a cluster.
std::optional<MergeTableCommand> MergeTableInputHandler::CalculateCommand(
    std::optional<HexCoordinates> targetCell) const {
    // Off the table there is no command, so a drop there leaves the table as it is.
    if (!targetCell) return std::nullopt;
    if (auto merge = _mergeTableGridManager->CalculateMerge(_inputStartCell, *targetCell)) return merge;
    // Gives none when the target is the start cell itself or is locked.
    return _mergeTableGridManager->CalculateMove(_inputStartCell, *targetCell);
}

void MergeTableInputHandler::OnPointerUp(Pointer& pointer) {
    // Tested first, because a pointer given to the camera never became _currentInput. The erase
    // both asks and forgets.
    if (_inputsSentToCameraInputHandler.erase(pointer.ID())) {
        if (_cameraInputHandler) _cameraInputHandler->DragEnded(pointer);
        return;
    }
    if (!_currentInput || pointer.ID() != _currentInputID) return;

    // Has to come before _itemCurrentlyGrabbed is cleared and before Forget, since it reads the
    // item and the drag flag.
    ShowTooltipIfQuickTap(pointer.Position());
    _itemCurrentlyGrabbed.clear();
    const glm::vec2 world = ToWorld(pointer.Position());
    if (_dragInProgress) {
        // The table may have changed while the finger was held, so the command is worked out afresh, and the
        // preview with it: the hint that two alike need a third is read from what the drop really did.
        const std::optional<MergeTableCommand> command =
            CalculateCommand(_mergeTableView->WorldToGridPosition(world));
        _mergeTableView->DragTargetCellChanged(command);
        if (command) {
            _hapticFeedbackManager->PlayHapticPatternPreset(command->HasMerge() ? HapticPreset::SoftImpact
                                                                                : HapticPreset::Selection);
            _mergeTableGridManager->ExecuteCommand(*command);
        }
        // Called with or without a command, because the view has to close the drag that DragStart
        // opened.
        _mergeTableView->DragEnd(world, command && command->HasMerge());
    } else {
        // A press that never passed the drag limit counts as a tap however long it was held; only
        // the tooltip depends on the time.
        _mergeTableView->CommitTapInput(world);
    }
    Forget();
}

// Leaving the floor with an item held gives the frame rate back.
void MergeTableInputHandler::OnDestroy() {
    if (_dragInProgress) GetEngine().SetFrameRateCap(std::nullopt);
}

// Ends the current press, whether tap or drag. Until it has run, OnPointerDown turns new presses
// away.
void MergeTableInputHandler::Forget() {
    _currentInput = {};
    _currentInputID = -1;
    _dragInProgress = false;
    GetEngine().SetFrameRateCap(std::nullopt);
}

void MergeTableInputHandler::ShowTooltipIfQuickTap(glm::vec2 screenPoint) {
    if (!_tapWindow.IsRunning() || _itemCurrentlyGrabbed.empty() || _dragInProgress) return;
    const ItemData* item = _dataStore->ItemData().TryGet(_itemCurrentlyGrabbed);
    // An item that merges into nothing further gets no tooltip.
    if (!item || !item->MergeResultID) return;

    const DataStore::BasicDataDetails details = _dataStore->GetBasicDataDetailsForID(_itemCurrentlyGrabbed);
    // The details are captured by value, since the load finishes later, when another item may be
    // held.
    _sceneLoader->AddSceneAsync(Tooltip::SCENE_NAME, [collection = _sceneCollection, details,
                                                      screenPoint](bool ok) {
        if (!ok) return;
        if (Tooltip* tooltip = FindInLoadedScene<Tooltip>(*collection, Tooltip::SCENE_NAME))
            tooltip->Setup(details.Name, details.UseDescription + "\n" + details.GetDescription, screenPoint);
    });
}

// Does nothing but wait. ShowTooltipIfQuickTap asks whether it is still running when the finger
// lifts, and that is what makes a tap quick.
Routine MergeTableInputHandler::TooltipTapWindow() {
    co_await Seconds(TOOLTIP_TAP_WINDOW);
}

}  // namespace Quillmere
