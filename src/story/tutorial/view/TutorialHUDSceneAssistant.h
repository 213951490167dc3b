/*
 * Drives the tutorial HUD from two sides. The tutorial's index change starts the swap of panels,
 * while LateUpdate compares the step's arrow target with the last one and shows or hides the
 * arrow. Setup connects the HUD to the tutorial once the game has loaded, so Init must come before
 * it. Delays and animations run as routines whose handles are kept here, so that a newer event can
 * stop them.
 */
#pragma once

#include "core/wiring/Forward.h"
#include "shell/device/DeviceManager.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "story/tutorial/view/TutorialHelperArrow.h"
#include "story/tutorial/view/TutorialPanel.h"

namespace Quillmere {

class CutsceneManager;
class GameCore;
class ModalDialogManager;
class Tutorial;
class TutorialManager;
class ViewContextManager;

// Shows the main tutorial over the game: the current step's panel, the arrow to what it wants tapped, and
// the tick, slide and swap from one step to the next. The tutorial advances without it.
class TutorialHUDSceneAssistant final : public PlaceholderUISceneAssistant {
public:
    static constexpr float ARROW_DISTANCE = 100;  // reference pixels

    void Init(GameCore& gameCore, TutorialManager& tutorialManager, ViewContextManager& viewContextManager,
              DeviceManager& deviceManager, TutorialPanel::Factory& panelFactory,
              TutorialHelperArrow::Factory& arrowFactory, ModalDialogManager& modalDialogManager,
              CutsceneManager& cutsceneManager) {
        _gameCore = &gameCore;
        _tutorialManager = &tutorialManager;
        _viewContextManager = &viewContextManager;
        _deviceManager = &deviceManager;
        _panelFactory = &panelFactory;
        _arrowFactory = &arrowFactory;
        _modalDialogManager = &modalDialogManager;
        _cutsceneManager = &cutsceneManager;
    }

    // Runs on load and again when the HUD is switched back on. It subscribes only if no
    // subscription is active, so a second run does not make a step count twice.
    void Setup();
    void DisplayActiveTutorialPanel();
    // False when nothing is registered under that ID.
    bool ShowHelpArrow(const std::string& targetContextID, bool useArrowDelay);
    void HideHelpArrow();
    void CancelHelpArrowDelay();
    void OnCurrentStepComplete();
    // Switching off also stops a swap under way. Switching on goes through Setup, which shows the
    // step reached in the meantime.
    void ToggleTutorial();

    TutorialPanel* CurrentPanel() const { return _currentPanel.Get(); }
    TutorialHelperArrow* ActiveArrow() const { return _activeArrow.Get(); }

private:
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;
    void LateUpdate(float seconds) override;
    void OnDestroy() override;

    bool IsClear() const;
    Routine ShowPanel(Handle<TutorialPanel> panel);
    Routine ShowHelpArrowLater(std::string targetContextID, float seconds);
    // Takes about a second for a panel that has started: 0.6 s for the tick, then 0.4 s to slide
    // up. One that has not started is replaced at once.
    Routine CompleteStep(Handle<TutorialPanel> panel);
    void DestroyCurrentPanel();

    GameCore* _gameCore = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    DeviceManager* _deviceManager = nullptr;
    TutorialPanel::Factory* _panelFactory = nullptr;
    TutorialHelperArrow::Factory* _arrowFactory = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;

    Handle<Canvas> _safeAreaCanvas;
    Tutorial* _activeTutorial = nullptr;
    Handle<TutorialPanel> _currentPanel;
    Handle<TutorialHelperArrow> _activeArrow;
    // The target that LateUpdate last handled. It is left empty when the arrow could not be shown,
    // so the next frame tries again.
    std::optional<std::string> _previousHelpArrowTargetContextID;
    // The arrow still waiting for its delay. The routine clears this before it shows the arrow,
    // since ShowHelpArrow stops whatever is held here.
    RoutineHandle _delayedArrow;
    RoutineHandle _showingPanel;
    RoutineHandle _completingStep;
    Subscription _stepChanged;
};

}  // namespace Quillmere
