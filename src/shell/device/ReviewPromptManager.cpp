/*
 * Leads the player through two chained dialogs. The first asks about fun, and its answer, which is
 * also logged, picks the store page or the feedback form that the second offers. A flag goes up
 * with the request and comes down when the second dialog is answered, so further requests in
 * between start nothing.
 */
#include "shell/device/ReviewPromptManager.h"

namespace Quillmere::inline Core::inline UserReview {
namespace {

constexpr float PROMPT_DELAY = 5;  // seconds
// The lowest number shows first, so waiting dialogs with a priority below 999 go ahead of the
// follow-up.
constexpr int FOLLOW_UP_PRIORITY = 999;

}  // namespace

RoutineHandle ReviewPromptManager::RequestUserReviewAsync() {
    // The exchange tests and sets the flag in one step; a repeated request gets an empty handle.
    if (std::exchange(_isRequestPending, true)) return {};
    return _routines.Start(*this, PromptWhenQuiet());
}

void ReviewPromptManager::PromptUserToReview() {
    _modalDialogManager.EnqueueDialog({
        .TitleKey = "Having fun?",
        .BodyKey = "Thank you for playing Quillmere! Are you enjoying yourself?",
        .Buttons = {{"Yes"}, {"No"}},
        .Callback = Bind(&ReviewPromptManager::HandleFirstAnswer),
    });
}

Routine ReviewPromptManager::PromptWhenQuiet() {
    // The level-up dialog may not have opened yet, so the queue counts too.
    co_await Until([this] {
        return _modalDialogManager.CanDisplayDialog() && _modalDialogManager.DialogQueueLength() == 0;
    });
    // The quiet is not checked again after the delay. A dialog that opens meanwhile does not
    // cancel the prompt, which then waits in the queue.
    co_await Seconds(PROMPT_DELAY);
    PromptUserToReview();
}

void ReviewPromptManager::HandleFirstAnswer(bool isHavingFun) {
    _analyticsManager.LogEvent("UserHavingFun", {{"Response", isHavingFun ? "Yes" : "No"}});
    if (isHavingFun) {
        OfferPage("Review", "That's awesome to hear! Would you like to leave a review?",
                  fmt::format("{}?id={}", _webPages.StorePage, _system.ApplicationID()));
    } else {
        OfferPage("Feedback", "Oh no! Would you like to send us some feedback on how we could do better?",
                  _webPages.FeedbackForm);
    }
}

void ReviewPromptManager::OfferPage(std::string title, std::string body, std::string url) {
    _modalDialogManager.EnqueueDialog({
        .Priority = FOLLOW_UP_PRIORITY,
        .TitleKey = std::move(title),
        .BodyKey = std::move(body),
        .Buttons = {{"Yes"}, {"No"}},
        .Callback =
            [this, url = std::move(url)](bool isWanted) {
                if (isWanted) _system.OpenUrl(url);
                _isRequestPending = false;
            },
    });
}

}  // namespace Quillmere::inline Core::inline UserReview
