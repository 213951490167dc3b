/*
 * Shows one errand as a row and plays its check mark once the errand is fulfilled. The manager's
 * completion event only sets a flag on the matching row; the mark appears later, when a caller
 * awaits CompleteEffect, so the caller chooses the moment. A tap on the clear button goes the
 * other way, from the row to the manager.
 */
#include "world/friends/view/ForestFriendRequestElement.h"

#include "engine/tween/Tweens.h"
#include "world/friends/ForestFriendManager.h"

namespace Quillmere {

ForestFriendRequestElement& ForestFriendRequestElement::Factory::Create(
    const std::string& requestText, const std::string& requestID, bool isStorylineRequest,
    const std::string& forestFriendID) const {
    ForestFriendRequestElement& element = Make();
    element.SetupElement(requestText, requestID, isStorylineRequest, forestFriendID);
    return element;
}

void ForestFriendRequestElement::ReadFields(Fields& fields) {
    fields.Require("clearRequestButton", _clearRequestButton);
    fields.Require("requestText", _requestText);
    fields.Require("checkImage", _checkImage);
}

void ForestFriendRequestElement::SetupElement(const std::string& requestText, const std::string& requestID,
                                              bool isStorylineRequest, const std::string& forestFriendID) {
    _requestText->SetText(requestText);
    _requestID = requestID;
    _forestFriendID = forestFriendID;
    // A storyline errand has its button switched off, so no tap can clear it.
    _clearRequestButton->GetNode().SetActive(!isStorylineRequest);
    GetNode().SetName("Errand " + requestID);
}

void ForestFriendRequestElement::Start() {
    _checkImage->GetNode().SetActive(false);
    Listen(_clearRequestButton->OnClick, &ForestFriendRequestElement::OnClearButtonTapped);
    _completion = _forestFriendManager->OnForestFriendRequestCompleted.Subscribe(
        this, &ForestFriendRequestElement::MarkedAsComplete);
}

void ForestFriendRequestElement::OnDestroy() {
    KillTweens(_checkImage->GetNode());
    _completion = {};
}

void ForestFriendRequestElement::MarkedAsComplete(const std::string& forestFriendID,
                                                  const std::string& requestID) {
    // Both IDs must match, so the same request ID under another friend leaves this row alone.
    if (forestFriendID != _forestFriendID || requestID != _requestID) return;
    _isCompleted = true;
    // The flag never returns to false, so the row has nothing more to listen for.
    _completion = {};
}

Routine ForestFriendRequestElement::CompleteEffect(std::string forestFriendID) {
    // An empty routine lets a caller await rows without first sorting out which are fulfilled.
    if (forestFriendID != _forestFriendID || !_isCompleted) return {};
    return ShowCheckMark();
}

Routine ForestFriendRequestElement::ShowCheckMark() {
    Node& check = _checkImage->GetNode();
    check.SetActive(true);
    // The mark grows from nothing, overshoots full size and settles; with the pause, the caller
    // waits about 0.65 seconds.
    check.SetScale(0);
    co_await Play(ScaleTo(check, 1.0f, 0.4f, Ease::OutBack));
    co_await Seconds(0.25f);
}

void ForestFriendRequestElement::OnClearButtonTapped() {
    _forestFriendManager->RemoveForestFriendRequest(_forestFriendID, _requestID);
    GetNode().Destroy();
}

}  // namespace Quillmere
