/*
 * Keeps dialogs in a priority queue and shows them one at a time, each as a scene of its own. Tick
 * starts a routine when a dialog is due; the routine loads the scene, fills its view and puts an
 * input blocker under it. The request stays in the queue until its answer, which runs the
 * callback, removes the request and unloads the scene. A critical error bypasses the queue and
 * empties it.
 */
#include "shell/dialogs/ModalDialogManager.h"

#include "engine/base/Scheduler.h"
#include "shell/dialogs/ModalDialogView.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {
namespace {

constexpr int ERROR_SORTING_ORDER = 100;
constexpr float BLOCKER_OPACITY = 0.5f;

Canvas& CanvasOf(const ModalDialogView& view) {
    return *Handle<Canvas>(view.GetNode().FindAbove<Canvas>());
}

}  // namespace

ModalDialogManager::ModalDialogManager(SceneLoader& sceneLoader, CutsceneManager& cutsceneManager,
                                       InputBlocker::Factory& inputBlockerFactory, HudManager& hudManager,
                                       SceneManager& scenes, Scheduler& routines, Log& log)
    : _sceneLoader(sceneLoader),
      _cutsceneManager(cutsceneManager),
      _inputBlockerFactory(inputBlockerFactory),
      _hudManager(hudManager),
      _scenes(scenes),
      _routines(routines),
      _log(log) {}

void ModalDialogManager::Tick() {
    // The routine waits a frame before it marks a dialog as showing, so the running check is what
    // keeps calls within that frame from starting a second one.
    if (IsDialogDue() && !_showing.IsRunning())
        _showing = _routines.Start(_sceneLoader.CurrentRun(), ShowNextDialog());
}

void ModalDialogManager::Restart() {
    _isShowingDialog = _isShowingError = false;
    _stashedDialogsCount = 0;
    _dialogQueue.Clear();
    _inputBlocker = {};
    _opening.Release();
}

void ModalDialogManager::EnqueueDialog(ModalDialog modalDialog) {
    if (_isShowingError) return;
    _dialogQueue.Enqueue(std::make_shared<Request>(std::move(modalDialog)));
    Tick();
}

void ModalDialogManager::ShowCriticalErrorDialog(ModalDialog modalDialog) {
    if (std::exchange(_isShowingError, true)) return;
    // This also drops the request of a dialog already on screen. It stays alive through the
    // callbacks that share it, so it can still be answered.
    _dialogQueue.Clear();

    const auto request = std::make_shared<Request>(std::move(modalDialog));
    _sceneLoader.AddSceneAsync(request->dialog.DialogType, [this, request](bool) {
        ModalDialogView* view = Build(request, [this] { _isShowingError = false; });
        if (!view) return;
        CanvasOf(*view).SetSortingOrder(ERROR_SORTING_ORDER);
        PutBlockerUnder(*view);
    });
}

DialogHold ModalDialogManager::Hold() {
    SetShouldStashDialogs(true);
    return {_sceneLoader.CurrentRun(), _log, [this] { SetShouldStashDialogs(false); }};
}

void ModalDialogManager::SetShouldStashDialogs(bool stash) {
    // Holds are counted, so overlapping ones add up: after two are taken and one is given back,
    // the count is 1 and dialogs still wait.
    _stashedDialogsCount += stash ? 1 : -1;
    if (_stashedDialogsCount < 0)
        throw InvalidOperationError("Stashed dialog count is below zero! ({})", _stashedDialogsCount);
}

bool ModalDialogManager::CanDisplayDialog() const {
    return !_isShowingDialog && !_cutsceneManager.IsCutscenePlaying() && _stashedDialogsCount == 0;
}

// The frame's wait lets whoever queued the dialog still take a hold or start a cutscene.
Routine ModalDialogManager::ShowNextDialog() {
    co_await NextFrame();
    // A hold, a cutscene or an error may have come during the wait. The request then stays where
    // it is for a later Tick, unless the queue was cleared.
    if (!IsDialogDue()) co_return;

    _isShowingDialog = true;
    Open(_dialogQueue.Peek());
    OnAnyDialogOpened.Raise();
}

void ModalDialogManager::Open(const RequestPtr& request) {
    _opening = _hudManager.Spare(request->dialog.DialogType);
    _sceneLoader.AddSceneAsync(request->dialog.DialogType, [this, request](bool) {
        _opening.Release();
        ModalDialogView* view = Build(request, [this, request] { Close(request); });
        // An error may have come up while the scene was loading; the blocker then belongs under
        // the error's canvas.
        if (view && !_isShowingError) PutBlockerUnder(*view);
    });
}

ModalDialogView* ModalDialogManager::Build(const RequestPtr& request, std::function<void()> afterAnswer) {
    Scene* scene = _scenes.FindScene(request->dialog.DialogType);
    ModalDialogView* view = scene ? scene->Root().Find<ModalDialogView>() : nullptr;
    if (!view) return nullptr;

    view->BuildDialog(request->dialog, [request, afterAnswer](bool result) {
        if (std::exchange(request->isAnswered, true)) return;
        // Runs before the dialog closes, so a dialog queued from the callback waits until this
        // one's scene has been removed.
        if (request->dialog.Callback) request->dialog.Callback(result);
        afterAnswer();
    });
    return view;
}

void ModalDialogManager::Close(const RequestPtr& request) {
    // Removes this very request and not the head of the queue, since a dialog with a lower
    // priority number may have been queued while this one was on screen.
    _dialogQueue.Remove(request);
    _sceneLoader.RemoveSceneAsync(request->dialog.DialogType, [this](bool) {
        // The error dialog takes the blocker over.
        if (_inputBlocker && !_isShowingError) std::exchange(_inputBlocker, {})->GetNode().Destroy();
        // Falls only once the scene is gone. The next dialog may use a scene of the same name, and
        // Build looks scenes up by name.
        _isShowingDialog = false;
    });
}

void ModalDialogManager::PutBlockerUnder(const ModalDialogView& view) {
    if (!_inputBlocker) {
        _inputBlocker =
            &_inputBlockerFactory.Create([this] { _log.Info("input blocker tapped!"); }, BLOCKER_OPACITY);
    }
    _inputBlocker->SetSourceCanvas(CanvasOf(view));
}

}  // namespace Quillmere
