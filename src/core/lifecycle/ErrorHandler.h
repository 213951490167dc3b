#pragma once

#include "core/wiring/Forward.h"
#include "engine/base/Log.h"

namespace Quillmere {

class GameCore;
class ModalDialogManager;
struct ModalDialog;

// The error codes the game reports.
struct ErrorCode {
    static constexpr int Unknown = 0;
};

// Turns every uncaught error into the critical error dialog. Saving stops at once, so the file keeps the last
// state that was known to be sound.
class ErrorHandler {
public:
    ErrorHandler(GameCore& gameCore, ModalDialogManager& modalDialogManager,
                 AnalyticsManager& analyticsManager, Log& log);

    // Whether an uncaught error ends in the dialog: on every build it does.
    static constexpr bool UseErrorDialogs = true;

private:
    void HandleException(const LogMessage& message);
    ModalDialog GetErrorDialogInfo(const std::string& logString, const std::string& stackTrace);
    void RestartGameDialogCallback();

    GameCore& _gameCore;
    ModalDialogManager& _modalDialogManager;
    AnalyticsManager& _analyticsManager;
    Subscription _exceptions;
    Subscription _logMessages;
};

}  // namespace Quillmere
