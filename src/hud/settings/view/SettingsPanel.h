/*
 * Declares the component behind the settings screen. Init hands it the services it works on, and
 * the three overridden hooks let the engine fill its widget handles, start it and tear it down.
 * The four public methods are its actions for the player. The service pointers are null until Init
 * has run, so Init has to come before any call that reaches a service.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

// Declarations are enough here because the panel holds these types only by pointer or reference;
// code that calls into them needs their full headers.
class GameCore;
class ModalDialogManager;
class SaveManager;
class SceneLoader;
class System;
struct WebPages;

// The player's settings: the three volumes, haptics, a way to write to us, and a fresh start. The settings
// belong to their services; the panel only reads and changes them.
class SettingsPanel final : public Component {
public:
    // References keep a caller from leaving a service out. Only their addresses are stored, so
    // each object passed in has to outlive the panel.
    void Init(GameCore& gameCore, InputBlocker::Factory& inputBlockerFactory,
              ModalDialogManager& modalDialogManager, AnalyticsManager& analyticsManager,
              HapticFeedbackManager& haptics, AudioController& audioController, SceneLoader& sceneLoader,
              SaveManager& saveManager, System& system, const WebPages& webPages) {
        _gameCore = &gameCore;
        _inputBlockerFactory = &inputBlockerFactory;
        _modalDialogManager = &modalDialogManager;
        _analyticsManager = &analyticsManager;
        _haptics = &haptics;
        _audioController = &audioController;
        _sceneLoader = &sceneLoader;
        _saveManager = &saveManager;
        _system = &system;
        _webPages = &webPages;
    }

    void ToggleHapticFeedbackEnabled();
    void ShowConfirmationPanel();
    void SendFeedbackTapped();
    void ClosePanel();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void RefreshHapticsText();

    GameCore* _gameCore = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    HapticFeedbackManager* _haptics = nullptr;
    AudioController* _audioController = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    SaveManager* _saveManager = nullptr;
    System* _system = nullptr;
    // Const, so the panel can read the pages but not change them.
    const WebPages* _webPages = nullptr;

    Handle<Canvas> _canvas;
    Handle<Text> _hapticsText;
    Handle<Slider> _musicSlider, _ambienceSlider, _effectsSlider;
    Handle<InputBlocker> _inputBlocker;
};

}  // namespace Quillmere
