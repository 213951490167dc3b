#include "story/tutorial/view/TutorialHUDSceneAssistant.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/Tutorial.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

void TutorialHUDSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderUISceneAssistant::ReadFields(fields);
    fields.Require("safeAreaCanvas", _safeAreaCanvas);
}

Routine TutorialHUDSceneAssistant::StartSequence() {
    co_await PlaceholderUISceneAssistant::StartSequence();
    _gameCore->AddLoadListener(Bind(&TutorialHUDSceneAssistant::Setup));
}

void TutorialHUDSceneAssistant::OnDestroy() {
    _stepChanged = {};
    PlaceholderUISceneAssistant::OnDestroy();
}

void TutorialHUDSceneAssistant::Setup() {
    if (!IsAlive()) return;
    _activeTutorial = _tutorialManager->MainTutorial();
    if (!_activeTutorial || _activeTutorial->IsComplete() || !_tutorialManager->TutorialEnabled()) return;
    DisplayActiveTutorialPanel();
    if (!_stepChanged.IsActive())
        _stepChanged = _activeTutorial->OnCurrentStepIndexChanged.Subscribe(
            this, &TutorialHUDSceneAssistant::OnCurrentStepComplete);
}

void TutorialHUDSceneAssistant::DisplayActiveTutorialPanel() {
    if (!_activeTutorial || _activeTutorial->IsComplete()) return;
    DestroyCurrentPanel();
    TutorialPanel& panel = _panelFactory->Create(*_activeTutorial);
    panel.GetNode().SetActive(false);
    _currentPanel = &panel;
    _showingPanel = StartRoutine(ShowPanel(&panel));
}

bool TutorialHUDSceneAssistant::IsClear() const {
    return !_modalDialogManager->IsShowingDialog() && !_cutsceneManager->IsCutscenePlaying();
}

// Brings the panel in once the screen has been clear of dialogs and cutscenes for a whole second.
Routine TutorialHUDSceneAssistant::ShowPanel(Handle<TutorialPanel> panel) {
    while (true) {
        while (!IsClear()) co_await NextFrame();
        co_await Seconds(1);
        if (IsClear()) break;
    }
    if (!_activeTutorial->CurrentStep() || !panel) co_return;
    Node& node = panel->GetNode();
    node.SetActive(true);
    // The offset is in reference pixels, which are the panel root's own units.
    const glm::vec2 rest = node.LocalPosition() + _activeTutorial->CurrentStep()->PositionOffset;
    node.SetLocalPosition({rest.x + 500, rest.y});
    Play(LocalMoveXTo(node, rest.x, 0.5f, Ease::OutBack).Overshoot(5));
}

void TutorialHUDSceneAssistant::LateUpdate(float) {
    if (!_tutorialManager->TutorialEnabled() || !_activeTutorial || !_activeTutorial->CurrentStep()) {
        _previousHelpArrowTargetContextID.reset();
        return;
    }
    std::optional<std::string> target;
    const TutorialStep& step = *_activeTutorial->CurrentStep();
    if (_modalDialogManager->CanDisplayDialog() && step.GetHelpArrowTarget)
        target = step.GetHelpArrowTarget();
    if (target != _previousHelpArrowTargetContextID) {
        if (_previousHelpArrowTargetContextID) HideHelpArrow();
        if (target && !ShowHelpArrow(*target, true)) target.reset();
    }
    _previousHelpArrowTargetContextID = std::move(target);
}

bool TutorialHUDSceneAssistant::ShowHelpArrow(const std::string& targetContextID, bool useArrowDelay) {
    CancelHelpArrowDelay();
    std::optional<ViewContext> context = _viewContextManager->TryGetContext(targetContextID);
    if (!context) {
        GetLog().Warning("Failed to find tutorial helper arrow context \"{}\"", targetContextID);
        return false;
    }
    const TutorialStep* step = _activeTutorial ? _activeTutorial->CurrentStep() : nullptr;
    if (useArrowDelay && step && step->ShowHelpArrowDelay > 0) {
        _delayedArrow = StartRoutine(ShowHelpArrowLater(targetContextID, step->ShowHelpArrowDelay));
        return true;
    }
    if (context->IsWorldSpace) context = _viewContextManager->TransformToScreenSpace(*context);

    if (_activeArrow) _activeArrow->SignalDestroy();
    TutorialHelperArrow& arrow = _arrowFactory->Create();
    arrow.SetTargetPosition(context->Position);
    arrow.SetArrowDistance(ARROW_DISTANCE);
    _activeArrow = &arrow;

    // Where nothing says otherwise, the arrow comes from below a target at the top, from above one at the
    // bottom, and from the middle of the screen towards one at either side. The buttons along the bottom
    // stand side by side, so an arrow from the side would lie over the neighbour and seem to point at it.
    float rotation = 0;
    if (step && step->HelpArrowRotationOverride) {
        rotation = *step->HelpArrowRotationOverride;
    } else {
        const Rect safeArea = _deviceManager->ScreenSafeArea();
        if (context->Position.y > 0.85f * safeArea.Size().y)
            rotation = 90;
        else if (context->Position.y < 0.15f * safeArea.Size().y)
            rotation = -90;
        else if (context->Position.x < 0.5f * safeArea.Size().x)
            rotation = 180;
    }
    arrow.SetRotation(rotation);
    return true;
}

Routine TutorialHUDSceneAssistant::ShowHelpArrowLater(std::string targetContextID, float seconds) {
    co_await Seconds(seconds);
    _delayedArrow = {};
    ShowHelpArrow(targetContextID, false);
}

void TutorialHUDSceneAssistant::CancelHelpArrowDelay() {
    _delayedArrow.Stop();
    _delayedArrow = {};
}

void TutorialHUDSceneAssistant::HideHelpArrow() {
    CancelHelpArrowDelay();
    if (_activeArrow) std::exchange(_activeArrow, {})->SignalDestroy();
}

// Several steps can complete inside one call. The first completion ticks off the panel on screen; the others
// find the swap under way, and it brings in whichever step is current when it ends.
void TutorialHUDSceneAssistant::OnCurrentStepComplete() {
    if (!_tutorialManager->TutorialEnabled()) return;
    HideHelpArrow();
    _previousHelpArrowTargetContextID.reset();
    if (_completingStep.IsRunning()) return;
    _completingStep = StartRoutine(CompleteStep(_currentPanel));
}

Routine TutorialHUDSceneAssistant::CompleteStep(Handle<TutorialPanel> panel) {
    // A panel that has not shown yet had nothing to tick off.
    _showingPanel.Stop();
    if (panel && panel->Step()) {
        panel->DoCompleteEffect();
        co_await Seconds(0.6f);
        if (panel) Play(LocalMoveYTo(panel->GetNode(), 300, 0.4f, Ease::InBack).Overshoot(8));
        co_await Seconds(0.4f);
    }
    DestroyCurrentPanel();
    _completingStep = {};
    if (_activeTutorial && !_activeTutorial->IsComplete()) DisplayActiveTutorialPanel();
}

void TutorialHUDSceneAssistant::DestroyCurrentPanel() {
    _showingPanel.Stop();
    if (_currentPanel) std::exchange(_currentPanel, {})->GetNode().Destroy();
}

void TutorialHUDSceneAssistant::ToggleTutorial() {
    if (!_tutorialManager->TutorialEnabled()) {
        _tutorialManager->SetTutorialEnabled(true);
        Setup();
        return;
    }
    HideHelpArrow();
    _completingStep.Stop();
    DestroyCurrentPanel();
    _tutorialManager->SetTutorialEnabled(false);
}

}  // namespace Quillmere
