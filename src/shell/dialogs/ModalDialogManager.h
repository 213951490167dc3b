#pragma once

#include "core/collections/PriorityQueue.h"
#include "core/lifecycle/IRestartable.h"
#include "engine/base/Guard.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

class CutsceneManager;
class HudManager;
class ModalDialogView;
class SceneLoader;
class SceneManager;
class Scheduler;

// While one is held, no dialog opens.
using DialogHold = Guard;

// Shows queued dialogs one at a time, but not during a cutscene or while anybody holds them back.
class ModalDialogManager final : public IRestartable {
public:
    Event<> OnAnyDialogOpened;

    ModalDialogManager(SceneLoader& sceneLoader, CutsceneManager& cutsceneManager,
                       InputBlocker::Factory& inputBlockerFactory, HudManager& hudManager,
                       SceneManager& scenes, Scheduler& routines, Log& log);

    void Tick();
    void Restart() override;

    // While the error dialog is up, the dialog is dropped and its callback never runs.
    void EnqueueDialog(ModalDialog modalDialog);
    // Drops the queue and opens at once, above everything. The first error's text stays until it is answered.
    void ShowCriticalErrorDialog(ModalDialog modalDialog);

    DialogHold Hold();
    bool ShouldStashDialogs() const { return _stashedDialogsCount > 0; }
    // Takes one hold, or gives one back. Prefer Hold, which cannot forget to.
    void SetShouldStashDialogs(bool stash);
    int StashedDialogsCount() const { return _stashedDialogsCount; }

    bool CanDisplayDialog() const;
    // Also while it is being opened or closed.
    bool IsShowingDialog() const { return _isShowingDialog; }
    bool IsShowingError() const { return _isShowingError; }
    // Counts the one on screen.
    int DialogQueueLength() const { return _dialogQueue.Count(); }

private:
    struct Request {
        ModalDialog dialog;
        bool isAnswered = false;

        int Priority() const { return dialog.Priority; }
    };
    using RequestPtr = std::shared_ptr<Request>;

    bool IsDialogDue() const { return !_dialogQueue.IsEmpty() && CanDisplayDialog(); }
    Routine ShowNextDialog();
    void Open(const RequestPtr& request);
    // Fills the dialog's layout, if its scene has one. Only the first answer counts.
    ModalDialogView* Build(const RequestPtr& request, std::function<void()> afterAnswer);
    void Close(const RequestPtr& request);
    void PutBlockerUnder(const ModalDialogView& view);

    SceneLoader& _sceneLoader;
    CutsceneManager& _cutsceneManager;
    InputBlocker::Factory& _inputBlockerFactory;
    HudManager& _hudManager;
    SceneManager& _scenes;
    Scheduler& _routines;
    Log& _log;

    PriorityQueue<Request> _dialogQueue;
    Handle<InputBlocker> _inputBlocker;
    RoutineHandle _showing;
    Guard _opening;  // keeps a HUD hide from turning the dialog's scene away
    int _stashedDialogsCount = 0;
    bool _isShowingDialog = false;
    bool _isShowingError = false;
};

}  // namespace Quillmere
