/*
 * Listens to the log twice: one subscription stops saving as soon as an exception is logged, the
 * other shows the error dialog when the message is delivered. The dialog's only button leads back
 * to GameCore for a restart in place.
 */
#include "core/lifecycle/ErrorHandler.h"

#include "core/lifecycle/GameCore.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"

namespace Quillmere {

ErrorHandler::ErrorHandler(GameCore& gameCore, ModalDialogManager& modalDialogManager,
                           AnalyticsManager& analyticsManager, Log& log)
    : _gameCore(gameCore),
      _modalDialogManager(modalDialogManager),
      _analyticsManager(analyticsManager),
      _exceptions(log.OnException.Subscribe([this] { _gameCore.SetGameAbleToSave(false); })),
      _logMessages(log.OnMessage.Subscribe(this, &ErrorHandler::HandleException)) {}

// Saving stopped already, inside the call that logged it, as the message may come frames later.
void ErrorHandler::HandleException(const LogMessage& message) {
    // OnMessage brings log messages of other types too.
    if (message.type != LogType::Exception) return;
    if (UseErrorDialogs)
        _modalDialogManager.ShowCriticalErrorDialog(GetErrorDialogInfo(message.text, message.stackTrace));
}

// The body is the error text and stack trace themselves, not a key to look up. The callback holds
// this, so the handler must outlive the dialog.
ModalDialog ErrorHandler::GetErrorDialogInfo(const std::string& logString, const std::string& stackTrace) {
    return {.TitleKey = "Error",
            .BodyKey = logString + "\n" + stackTrace,
            .Buttons = {{"Restart"}},
            .Callback = [this](bool) { RestartGameDialogCallback(); },
            .DialogType = ModalDialogType::Error};
}

void ErrorHandler::RestartGameDialogCallback() {
    _analyticsManager.LogEvent("GameReloadedFromError");
    // Saving stays off during the reload; GameCore::FinishRestart turns it on again once the
    // services have restarted.
    _gameCore.RestartGame();
}

}  // namespace Quillmere
