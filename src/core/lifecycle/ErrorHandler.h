#pragma once

#include "core/wiring/Forward.h"
#include "engine/base/Log.h"

namespace Quillmere {

class GameCore;
class ModalDialogManager;
struct ModalDialog;

// Turns every uncaught error into the critical error dialog. Saving stops at once, so the file keeps the last
// state that was known to be sound.
class ErrorHandler {
public:
    ErrorHandler(GameCore& gameCore, ModalDialogManager& modalDialogManager,
                 AnalyticsManager& analyticsManager, Log& log);

private:
    void HandleException(const LogMessage& message);
    ModalDialog GetErrorDialogInfo(const std::string& logString, const std::string& stackTrace);
    void RestartGameDialogCallback();

    GameCore& _gameCore;
    ModalDialogManager& _modalDialogManager;
    AnalyticsManager& _analyticsManager;
    Subscription _logMessages;
};

}  // namespace Quillmere
