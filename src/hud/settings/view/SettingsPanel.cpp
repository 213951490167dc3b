/*
 * Fills the settings panel from the haptics and audio services and writes changes straight back to
 * them. Start creates an input blocker, copies the volumes into the sliders and then listens to
 * them. The panel and its blocker go together, whether the end comes through ClosePanel, the
 * blocker's callback or some other destroy. A game reset passes through a confirmation dialog that
 * can outlast the panel.
 */
#include "hud/settings/view/SettingsPanel.h"

#include "core/lifecycle/GameCore.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Devices.h"
#include "engine/scene/Fields.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/device/WebPages.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {
namespace {

constexpr float BLOCKER_OPACITY = 0.5f;
constexpr const char* RESET_PICTURE = "Assets/Sprites/UI/HUD/General/AttentionBadge.png";

}  // namespace

void SettingsPanel::ToggleHapticFeedbackEnabled() {
    _haptics->SetHapticsEnabled(!_haptics->HapticsEnabled());
    // The label is read back from the service, so it shows the setting the service holds after the
    // toggle.
    RefreshHapticsText();
}

// The answer may come after the panel has gone, so it holds the services themselves.
void SettingsPanel::ShowConfirmationPanel() {
    ModalDialog dialog;
    dialog.TitleKey = "Reset Game";
    dialog.BodyKey = "Are you sure you wish to proceed?";
    dialog.Buttons = {{"Yes", true}, {"No", true}};
    dialog.ImagePath = RESET_PICTURE;
    dialog.DialogType = ModalDialogType::Generic;
    dialog.Callback = [analytics = _analyticsManager, saves = _saveManager, core = _gameCore](bool result) {
        // A false answer ends here, with nothing logged or reset.
        if (!result) return;
        analytics->LogEvent("GameDataManualReset");
        // The saves are reset before the core restarts, so the restart comes after the old
        // progress has been dealt with.
        saves->ResetGame();
        core->RestartGame();
    };
    _modalDialogManager->EnqueueDialog(std::move(dialog));
}

void SettingsPanel::SendFeedbackTapped() {
    _system->OpenUrl(_webPages->FeedbackForm);
}

void SettingsPanel::ClosePanel() {
    // The handle is emptied before the destroy, so OnDestroy finds nothing left and does not
    // destroy the blocker twice.
    if (_inputBlocker) std::exchange(_inputBlocker, {})->GetNode().Destroy();
    GetNode().Destroy();
}

void SettingsPanel::ReadFields(Fields& fields) {
    fields.Require("canvas", _canvas);
    fields.Require("hapticsText", _hapticsText);
    fields.Require("musicSlider", _musicSlider);
    fields.Require("ambienceSlider", _ambienceSlider);
    fields.Require("effectsSlider", _effectsSlider);
    fields.Offer("ToggleHapticFeedbackEnabled", this, &SettingsPanel::ToggleHapticFeedbackEnabled);
    fields.Offer("ShowConfirmationPanel", this, &SettingsPanel::ShowConfirmationPanel);
    fields.Offer("SendFeedbackTapped", this, &SettingsPanel::SendFeedbackTapped);
    fields.Offer("ClosePanel", this, &SettingsPanel::ClosePanel);
}

void SettingsPanel::Start() {
    // The callback destroys just the panel; OnDestroy then takes the blocker down.
    _inputBlocker = &_inputBlockerFactory->Create(Bind([this] { GetNode().Destroy(); }), BLOCKER_OPACITY);
    _inputBlocker->SetSourceCanvas(*_canvas);
    RefreshHapticsText();

    // The sliders are set silently and before the listeners are attached, so opening the panel
    // does not write the volumes back.
    _musicSlider->SetValueWithoutNotify(_audioController->MusicVolume());
    _ambienceSlider->SetValueWithoutNotify(_audioController->AmbientVolume());
    _effectsSlider->SetValueWithoutNotify(_audioController->SFXVolume());
    Listen(_musicSlider->OnValueChanged,
           [this](float value) { _audioController->SetBusVolume(AudioBus::Music, value); });
    Listen(_ambienceSlider->OnValueChanged,
           [this](float value) { _audioController->SetBusVolume(AudioBus::Ambience, value); });
    Listen(_effectsSlider->OnValueChanged,
           [this](float value) { _audioController->SetBusVolume(AudioBus::SFX, value); });

    if (_sceneLoader->IsSceneLoaded(ITEM_PALETTE_SCENE_NAME))
        _sceneLoader->RemoveSceneAsync(ITEM_PALETTE_SCENE_NAME);
}

void SettingsPanel::OnDestroy() {
    // Covers the ways out that skip ClosePanel, such as the blocker's own callback.
    if (_inputBlocker) std::exchange(_inputBlocker, {})->GetNode().Destroy();
}

void SettingsPanel::RefreshHapticsText() {
    _hapticsText->SetText(std::string("Haptic Feedback ") + (_haptics->HapticsEnabled() ? "On" : "Off"));
}

}  // namespace Quillmere
