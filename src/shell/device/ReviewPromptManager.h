#pragma once

#include "engine/base/Scheduler.h"
#include "engine/platform/Devices.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/WebPages.h"
#include "shell/dialogs/ModalDialogManager.h"

namespace Quillmere::inline Core::inline UserReview {

// Asks whether the player is having fun, and then offers the store's page or the feedback form.
class ReviewPromptManager final : public Owner {
public:
    ReviewPromptManager(ModalDialogManager& modalDialogManager, AnalyticsManager& analyticsManager,
                        const WebPages& webPages, System& system, Scheduler& routines)
        : _modalDialogManager(modalDialogManager),
          _analyticsManager(analyticsManager),
          _webPages(webPages),
          _system(system),
          _routines(routines) {}

    // Prompts a little after the dialogs have gone quiet. Does nothing while a request is pending.
    RoutineHandle RequestUserReviewAsync();
    void PromptUserToReview();
    bool IsRequestPending() const { return _isRequestPending; }

private:
    Routine PromptWhenQuiet();
    void HandleFirstAnswer(bool isHavingFun);
    void OfferPage(std::string title, std::string body, std::string url);

    ModalDialogManager& _modalDialogManager;
    AnalyticsManager& _analyticsManager;
    const WebPages& _webPages;
    System& _system;
    Scheduler& _routines;
    bool _isRequestPending = false;
};

}  // namespace Quillmere::inline Core::inline UserReview
