/*
 * Runs the clear tool from press to payment. A short press without a drag opens a tooltip; a drag
 * moves the picture with the pointer, and on release BeginClear works out a command for the cell
 * below and asks the player to confirm it. The nectar is paid and the command executed after a
 * yes, provided the cell still holds the item. Init has to come before Start, because Start uses
 * the pointers that Init stores, and the picture does not follow a drag until the load listener
 * has found the camera.
 */
#include "hive/merge/view/MergeTableClearAbilityIcon.h"

#include "core/data/DataStore.h"
#include "core/items/ItemManager.h"
#include "core/lifecycle/GameCore.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Fields.h"
#include "hive/merge/MergeTableHelper.h"
#include "hive/merge/view/MergeTableView.h"
#include "hive/merge/view/OverlayLookup.h"
#include "shell/camera/CameraController.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/widgets/Tooltip.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

void MergeTableClearAbilityIcon::Init(GameCore& gameCore, const TimeManager& timeManager,
                                      const DataStore& dataStore, ItemManager& itemManager,
                                      MergeTableView& mergeTableView,
                                      MergeTableGridManager& mergeTableGridManager,
                                      const MergeTableHelper& mergeTableHelper, SceneLoader& sceneLoader,
                                      const SceneCollection& sceneCollection,
                                      ModalDialogManager& modalDialogManager,
                                      const TutorialManager& tutorialManager) {
    _gameCore = &gameCore;
    _timeManager = &timeManager;
    _dataStore = &dataStore;
    _itemManager = &itemManager;
    _mergeTableView = &mergeTableView;
    _mergeTableGridManager = &mergeTableGridManager;
    _mergeTableHelper = &mergeTableHelper;
    _sceneLoader = &sceneLoader;
    _sceneCollection = &sceneCollection;
    _modalDialogManager = &modalDialogManager;
    _tutorialManager = &tutorialManager;
}

void MergeTableClearAbilityIcon::ReadFields(Fields& fields) {
    fields.Require("abilityObject", _abilityObject);
}

// Offered once the main tutorial is over; the scene decides it each time it opens.
void MergeTableClearAbilityIcon::Start() {
    // Taken before a drag can move the picture, as OnEndDrag puts it back here.
    _restingPosition = _abilityObject->GetNode().AnchoredPosition();
    _gameCore->AddLoadListener(Bind([this] {
        // Without a controller _mainCamera stays unset, so IsInitialised stays false and a drag
        // only logs warnings.
        if (CameraController* controller = _gameCore->MainCameraController())
            _mainCamera = &controller->MainCamera();
        const Tutorial* tutorial = _tutorialManager->MainTutorial();
        // With no main tutorial to ask, the icon is hidden as well.
        GetNode().SetActive(tutorial && tutorial->IsComplete());
    }));
}

void MergeTableClearAbilityIcon::OnPointerDown(Pointer&) {
    _pointerDownTimestamp = _timeManager->Time();
}

void MergeTableClearAbilityIcon::OnPointerUp(Pointer& pointer) {
    // The limit itself is excluded: a press of 150 ms opens the tooltip, one of 200 ms does not.
    if (_timeManager->Time() - _pointerDownTimestamp < TOOLTIP_TAP_TIME && !_dragInProgress &&
        !pointer.IsDragging())
        TapForTooltip(pointer.Position());
}

void MergeTableClearAbilityIcon::TapForTooltip(glm::vec2 position) {
    // The scene loads asynchronously, so the callback takes the collection pointer and the
    // position by value and does not touch this icon, which may be gone by then.
    _sceneLoader->AddSceneAsync(Tooltip::SCENE_NAME, [collection = _sceneCollection, position](bool ok) {
        if (!ok) return;
        if (Tooltip* tooltip = FindInLoadedScene<Tooltip>(*collection, Tooltip::SCENE_NAME)) {
            tooltip->Setup("Clear Merge Item", "Drag this onto an item on the Merge Table to remove it.",
                           position, {-130, 40});
        }
    });
}

void MergeTableClearAbilityIcon::OnBeginDrag(Pointer&) {
    _dragInProgress = true;
}

void MergeTableClearAbilityIcon::OnDrag(Pointer& pointer) {
    if (!IsInitialised()) {
        GetLog().Warning("Trying to use a drag ability before it is initialised!");
        return;
    }
    _abilityObject->GetNode().SetPosition(pointer.Position());
}

void MergeTableClearAbilityIcon::OnEndDrag(Pointer& pointer) {
    // The reset comes before the check for the camera, so the picture returns and the drag ends
    // even where none was found.
    _abilityObject->GetNode().SetAnchoredPosition(_restingPosition);
    _dragInProgress = false;
    if (!IsInitialised()) return;
    // The drop point is the pointer's, not the picture's, which has already gone back to rest.
    BeginClear(_mainCamera->ScreenToWorldPoint(pointer.Position()));
}

// Offers to clear the item at that point. Nothing is paid or removed before the dialog is
// answered, and a drop where there is no command is ignored without a message.
void MergeTableClearAbilityIcon::BeginClear(glm::vec2 inputWorldPosition) {
    const std::optional<MergeTableCommand> command = _mergeTableView->CalculateClear(inputWorldPosition);
    if (!command) return;
    // Dereferenced without a test, because a command was just given for this same point and that
    // takes a cell.
    const HexCoordinates cell = *_mergeTableView->WorldToGridPosition(inputWorldPosition);
    const std::optional<std::string> itemID = _mergeTableGridManager->GetItemAtIndex(cell);
    if (!itemID)
        throw InvalidOperationError("itemID became invalid while waiting for begin Clear confirmation.");
    const float nectarValue = _mergeTableHelper->GetNectarValue(*itemID);
    // The manager's CalculateClear gives a command only for an item worth one nectar or more, so a
    // lower value here is treated as an error and not as a drop to ignore.
    if (nectarValue < 1) {
        throw InvalidOperationError(
            "Nectar reward for {} became invalid while waiting for being Clear confirmation.", *itemID);
    }
    const std::string& name = _dataStore->ItemData().Get(*itemID).Name;
    // Read now, while the item is known to be on the table; the callback passes it along with the
    // payment.
    const std::string contextID = _mergeTableGridManager->GetViewContextIDAtIndex(cell);

    ModalDialog dialog{
        .TitleKey = fmt::format("Remove Item {}? ", name),
        .BodyKey = fmt::format(
            "Are you sure you want to remove {} from the Merge Table? \nYou will be awarded {} Nectar.", name,
            nectarValue),
        .Buttons = {{"Yes"}, {"No"}},
        .ImagePath = ATTENTION_PICTURE,
    };
    // The answer comes frames later. By then the item may have been merged or moved away; only the one that
    // was offered is paid for and cleared.
    dialog.Callback =
        Bind([this, command = *command, cell, item = *itemID, contextID, nectarValue](bool yes) {
            // A cell that has been emptied gives none, which differs from every ID, so that case
            // ends here too.
            if (!yes || _mergeTableGridManager->GetItemAtIndex(cell) != item) return;
            _itemManager->AddAmount("ITEM_NECTAR", static_cast<int>(nectarValue), contextID);
            _mergeTableGridManager->ExecuteCommand(command);
        });
    _modalDialogManager->EnqueueDialog(std::move(dialog));
}

}  // namespace Quillmere
