/*
 * Runs a visit to one friend's home, from the load listener registered in Start to the last heart
 * reaching the panel button. SetUp fills the screen and starts BoonRoutine, which plays the
 * friend's pending boon and then clears it. A gifted item arrives through the manager's
 * OnItemGifted event and passes along a chain of coroutines: GiftSequence hands it over and shows
 * the answer, the closing of that answer starts GiftingAnimation, and that starts the flight of
 * hearts. The friend already has the new points when the animations run, so the old ones travel
 * along as arguments.
 */
#include "world/friends/view/ForestFriendFunctionGeneric.h"

#include <glm/trigonometric.hpp>

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "world/friends/ForestFriendManager.h"
#include "world/friends/view/ForestFriendChatPanel.h"
#include "world/friends/view/ForestFriendPanelButton.h"

namespace Quillmere {

void ForestFriendFunctionGeneric::Init(GameCore& gameCore, const DataStore& dataStore,
                                       ForestFriendManager& forestFriendManager,
                                       ForestFriendChatPanel& chatPanel,
                                       AnimationHeart::Factory& heartFactory,
                                       ForestFriendRequestElement::Factory& requestElementFactory,
                                       InputBlocker::Factory& inputBlockerFactory,
                                       ModalDialogManager& modalDialogManager, Random& random) {
    _gameCore = &gameCore;
    _dataStore = &dataStore;
    _forestFriendManager = &forestFriendManager;
    _chatPanel = &chatPanel;
    _heartFactory = &heartFactory;
    _requestElementFactory = &requestElementFactory;
    _inputBlockerFactory = &inputBlockerFactory;
    _modalDialogManager = &modalDialogManager;
    _random = &random;
}

void ForestFriendFunctionGeneric::ReadFields(Fields& fields) {
    fields.Require("forestFriendID", _forestFriendID);
    fields.Require("subtitleText", _subtitleText);
    fields.Require("panelButton", _forestFriendPanelButton);
    fields.Require("activeRequestsPanel", _activeRequestsPanel);
    fields.Require("requestsHolder", _requestsHolder);
    fields.Require("forestFriendInScene", _forestFriendInScene);
    fields.Require("buttonCanvas", _buttonCanvas);
}

void ForestFriendFunctionGeneric::Start() {
    _forestFriendData = &_dataStore->ForestFriendData().Get(_forestFriendID);
    // The scale is read once, so a later change of the canvas does not reach the heart fan.
    _forestFriendCanvasScaleFactor = _buttonCanvas->ScaleFactor();
    _gameCore->AddLoadListener(Bind(&ForestFriendFunctionGeneric::SetUp));
}

// Covers a home that goes away before AnimateHeartsAcrossTheScreen has removed the blocker itself.
void ForestFriendFunctionGeneric::OnDestroy() {
    _giftAnswerClosing = {};
    DestroyInputBlocker();
}

// The first call looks the friend up and keeps the pointer, so the manager must leave that friend
// at the same address for as long as this component lives.
ForestFriend& ForestFriendFunctionGeneric::GetForestFriend() {
    if (!_forestFriend) _forestFriend = &_forestFriendManager->GetForestFriend(_forestFriendID);
    return *_forestFriend;
}

const FriendshipLevelData& ForestFriendFunctionGeneric::LevelData() {
    return GetForestFriend().LevelData();
}

void ForestFriendFunctionGeneric::SetUp() {
    GetForestFriend();
    // Comes before Rebuild and ShowFill, so that the title and the heart are drawn from the level
    // the friend has after the check.
    _forestFriendManager->CheckForLevelUp(_forestFriendID);
    Rebuild();
    _forestFriendPanelButton->ShowFill(GetForestFriend());
    SetupActiveRequestPanel();
    // SetUp may run more than once, but the listeners go in only the first time. A second
    // OnItemGifted listener would start GiftSequence twice and hand over the same item twice.
    if (!std::exchange(_isSetUp, true)) {
        Listen(_forestFriendManager->OnForestFriendRequestAdded,
               [this](const std::string&) { SetupActiveRequestPanel(); });
        Listen(_forestFriendManager->OnForestFriendRequestRemoved,
               [this](const std::string&) { SetupActiveRequestPanel(); });
        Listen(_forestFriendManager->OnItemGifted, &ForestFriendFunctionGeneric::ItemGifted);
    }
    StartRoutine(BoonRoutine());
}

Routine ForestFriendFunctionGeneric::BoonRoutine() {
    co_await Seconds(0.1f);
    ForestFriend& forestFriend = GetForestFriend();
    switch (forestFriend.NextVisitBoon()) {
        case VisitBoon::Gift: BuildGiftFromForestFriend(); break;
        case VisitBoon::Request: BuildNewRequest(); break;
        case VisitBoon::Quip: SayHelloQuip(); break;
        case VisitBoon::None: break;
    }
    // Clears the boon once it has been played, so another run of SetUp does not repeat it.
    forestFriend.SetNextVisitBoon(VisitBoon::None);
    Rebuild();
}

void ForestFriendFunctionGeneric::Rebuild() {
    _subtitleText->SetText(LevelData().RelationshipTitle);
}

// Rebuilds all rows from the friend's current list instead of patching them. The handles are
// tested because a row's node may already be gone, and the vector is cleared before the early
// return so that an empty list leaves no stale handles behind.
void ForestFriendFunctionGeneric::SetupActiveRequestPanel() {
    for (const Handle<ForestFriendRequestElement>& row : _activeRequestElements) {
        if (row) row->GetNode().Destroy();
    }
    _activeRequestElements.clear();
    const ForestFriend& forestFriend = GetForestFriend();
    if (forestFriend.ActiveRequests().empty()) {
        _activeRequestsPanel->SetActive(false);
        return;
    }
    for (const ForestFriendRequest& errand : forestFriend.ActiveRequests()) {
        ForestFriendRequestElement& row = _requestElementFactory->Create(
            _forestFriendManager->GetGeneratedRequestTextForItemType(errand.RequestID), errand.RequestID,
            errand.IsStoryLineRequest, forestFriend.EntityID());
        row.GetNode().SetParent(*_requestsHolder);
        _activeRequestElements.emplace_back(&row);
    }
    _activeRequestsPanel->SetActive(true);
}

void ForestFriendFunctionGeneric::SayHelloQuip() {
    const QuipData& quip = _random->Pick(LevelData().Quips);
    _chatPanel->Show(quip.SpriteFileName, quip.QuipText);
}

// Adds no row itself: the listener on OnForestFriendRequestAdded rebuilds the list.
void ForestFriendFunctionGeneric::BuildNewRequest() {
    SayHelloQuip();
    _forestFriendManager->AddRequestForForestFriend(_forestFriendID, std::nullopt, false);
}

void ForestFriendFunctionGeneric::BuildGiftFromForestFriend() {
    const QuipData& quip = _random->Pick(_forestFriendData->GiftForPlayerQuips);
    _chatPanel->Show(quip.SpriteFileName, quip.QuipText);
    _forestFriendManager->AddGiftFromForestFriend(_forestFriendID);
}

void ForestFriendFunctionGeneric::ItemGifted(const std::string& itemID) {
    StartRoutine(GiftSequence(itemID));
}

// The item ID is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine ForestFriendFunctionGeneric::GiftSequence(std::string itemID) {
    ForestFriend& forestFriend = GetForestFriend();
    // Points and level must be read before ItemGivenToForestFriend, since the same friend object
    // is read again afterwards for the comparison.
    const int oldPoints = forestFriend.FriendshipPoints();
    const int oldLevel = forestFriend.FriendshipLevel();
    const int points = _forestFriendManager->ItemGivenToForestFriend(itemID, _forestFriendID);
    // Whole tens count, with a minimum of one: 37 points give 3 hearts, and 4 points still give 1.
    const int hearts = HeartsForPoints(points);
    const int newPoints = forestFriend.FriendshipPoints();
    const bool isLevelReached = forestFriend.FriendshipLevel() > oldLevel;

    if (_forestFriendManager->IsGiftDiscoveredAndPerfect(itemID, _forestFriendID)) {
        // The flag lives in the coroutine's frame, so the lambda's reference stays valid across
        // the wait. The subscription is declared after the flag and is therefore destroyed before
        // it.
        bool isFlourishOver = false;
        const Subscription flourish =
            OnGiftAnimationFinished.Subscribe([&isFlourishOver] { isFlourishOver = true; });
        co_await Until([&isFlourishOver] { return isFlourishOver; });
    }

    {
        // Keeps dialogs back during the check mark and until the answer is up. The hold ends with
        // this block, by which time the chat panel holds dialogs itself.
        const DialogHold hold = _modalDialogManager->Hold();
        for (const Handle<ForestFriendRequestElement>& row : _activeRequestElements) {
            if (!row || !row->IsCompleted()) continue;
            co_await row->CompleteEffect(_forestFriendID);
            SetupActiveRequestPanel();
            // SetupActiveRequestPanel has just emptied the vector this loop walks, so going on
            // would use invalid iterators. One completed row is played per gift.
            break;
        }
        const QuipData answer = _forestFriendManager->GetFriendResponseToItem(_forestFriendID, itemID);
        // This routine ends without waiting for the tap, so the callback below copies the numbers
        // it needs.
        _chatPanel->Show(answer.SpriteFileName, answer.QuipText);
        // Only this answer's close plays these hearts; a later line's close plays nothing.
        _giftAnswerClosing = _chatPanel->OnChatPanelCloseStart.Subscribe(
            Bind([this, hearts, oldPoints, newPoints, isLevelReached] {
                _giftAnswerClosing = {};
                StartRoutine(GiftingAnimation(hearts, oldPoints, newPoints, isLevelReached));
            }));
    }
}

Routine ForestFriendFunctionGeneric::GiftingAnimation(int hearts, int oldPoints, int newPoints,
                                                      bool isLevelReached) {
    // Removes a blocker left by an earlier gift before the handle is overwritten, or nothing would
    // remain to destroy it.
    DestroyInputBlocker();
    _inputBlocker = &_inputBlockerFactory->Create(0);
    co_await _forestFriendPanelButton->AnimateFriendshipHeartOut(GetForestFriend(), oldPoints, newPoints,
                                                                 isLevelReached);
    // AnimateFriendshipHeartOut returns after a frame, so the fan opens while the button's heart
    // is still sliding out.
    StartRoutine(AnimateHeartsAcrossTheScreen(hearts));
    Rebuild();
}

// Splits the spread into equal slices and puts a heart in the middle of each, centred on 90
// degrees. Five hearts share 70 degrees in steps of 14: 62, 76, 90, 104 and 118. Ten share 110 in
// steps of 11, from 40.5 to 139.5.
std::vector<float> ForestFriendFunctionGeneric::HeartAngles(int heartsToAnimate) {
    const float spread = heartsToAnimate < 6 ? 70.0f : 110.0f;
    const float step = spread / static_cast<float>(heartsToAnimate);
    std::vector<float> angles;
    for (int i = 0; i < heartsToAnimate; ++i)
        angles.push_back(90 - spread / 2 + step / 2 + step * static_cast<float>(i));
    return angles;
}

Routine ForestFriendFunctionGeneric::AnimateHeartsAcrossTheScreen(int heartsToAnimate) {
    const glm::vec2 start = _forestFriendInScene->Position();
    const float scale = _forestFriendCanvasScaleFactor;
    const DialogHold hold = _modalDialogManager->Hold();

    std::vector<Handle<Node>> hearts;
    for (const float angle : HeartAngles(heartsToAnimate)) {
        Node& heart = _heartFactory->Create().GetNode();
        heart.SetPosition(start);
        const glm::vec2 direction{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
        Play(MoveTo(heart, start + HEART_FAN_RADIUS * scale * direction, 0.5f, Ease::OutBack));
        hearts.emplace_back(&heart);
    }
    // Longer than the 0.5 second fan, so the hearts rest briefly before they fly.
    co_await Seconds(0.7f);

    // Read only now because the heart holder's own slide takes 0.5 seconds; an earlier reading
    // would aim the hearts at a place it was still leaving.
    const glm::vec2 home = _forestFriendPanelButton->HeartPosition();
    std::vector<TweenHandle> flights;
    for (const Handle<Node>& heart : hearts) {
        if (!heart) continue;
        const glm::vec2 from = heart->Position();
        // The bend in the path lies 30% of the way across and 150 canvas units higher. From (1000,
        // 400) to a home at (200, 900) with scale 2, it is (760, 700).
        const glm::vec2 rise{from.x + 0.3f * (home.x - from.x), from.y + 150 * scale};
        flights.push_back(Play(MoveAlong(*heart, {rise, home}, 0.75f, Ease::InSine)));
    }
    // Waits for the slowest flight, so no heart is destroyed while another is still on its way.
    // With no flights it passes at once.
    while (std::ranges::any_of(flights, [](const TweenHandle& flight) { return flight.IsActive(); }))
        co_await NextFrame();
    for (const Handle<Node>& heart : hearts) {
        if (heart) heart->Destroy();
    }

    co_await _forestFriendPanelButton->AnimateFriendshipHeartPulse();
    co_await _forestFriendPanelButton->AnimateFriendshipHeartIn();
    // Input comes back only after the button's heart has pulsed and slid home.
    DestroyInputBlocker();
}

void ForestFriendFunctionGeneric::DestroyInputBlocker() {
    // Clears the handle before destroying the node, and does nothing when there is no blocker, so
    // repeated calls are harmless.
    if (_inputBlocker) std::exchange(_inputBlocker, {})->GetNode().Destroy();
}

}  // namespace Quillmere
