/*
 * Closes an overlay and looks after its optional input blocker. Closing, rebuilding the blocker
 * and destroying the component all go through DestroyInputBlocker, so there is one blocker at the
 * most.
 */
#include "shell/scenes/PlaceholderUISceneAssistant.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void PlaceholderUISceneAssistant::RequestClose() {
    _audioController->FireAndForget("event:/SFX/HUD/ClosePanel");
    DestroyInputBlocker();
    // The loader strikes the scene off its pile as soon as removal starts, so a second request
    // during the unload stops here and OnSceneRemoved is not raised twice.
    if (GetSceneLoader().IsSceneLoaded(SceneName())) GetSceneLoader().RemoveSceneAsync(SceneName());
}

void PlaceholderUISceneAssistant::BuildInputBlocker(bool tapBlockerToClose, float opacity) {
    DestroyInputBlocker();
    _inputBlocker = &_inputBlockerFactory->Create(opacity);
    _inputBlocker->SetSourceCanvas(*_mainCanvas);
    _inputBlockerTappable = tapBlockerToClose;
    if (!tapBlockerToClose) return;
    Listen(_inputBlocker->OnInputBlockerTapped, [this] {
        // The flag is read at each tap, so closing can be paused without building the blocker
        // again.
        if (_inputBlockerTappable) RequestClose();
    });
}

void PlaceholderUISceneAssistant::DestroyInputBlocker() {
    if (_inputBlocker) std::exchange(_inputBlocker, {})->GetNode().Destroy();
}

void PlaceholderUISceneAssistant::SetInputBlockerOpacity(float opacity) {
    if (_inputBlocker) _inputBlocker->SetOpacity(opacity);
}

void PlaceholderUISceneAssistant::SetInputBlockerColour(Color colour) {
    if (_inputBlocker) _inputBlocker->SetColour(colour);
}

void PlaceholderUISceneAssistant::ReadFields(Fields& fields) {
    fields.Require("mainCanvas", _mainCanvas);
    fields.Offer("RequestClose", this, &PlaceholderUISceneAssistant::RequestClose);
}

Routine PlaceholderUISceneAssistant::StartSequence() {
    co_await PlaceholderSceneAssistant::StartSequence();
    // A scene opened without the loader has to be noted, or RequestClose would take it for not
    // loaded and leave it open.
    GetSceneLoader().EnsureSceneIsMarkedAsAlreadyLoaded(SceneName());
}

}  // namespace Quillmere
