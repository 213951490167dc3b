/*
 * Slides a note into the HUD while the manager has a visit to show, and out again when it has
 * none. Start places the note and subscribes; after that, both the manager's event and a tap end
 * in the same check, which compares the manager's state with the remembered one and moves the note
 * only on a difference.
 */
#include "world/friends/view/CollectForestFriendVisitRewards.h"

#include "engine/tween/Tweens.h"
#include "shell/device/DeviceManager.h"
#include "shell/scenes/SceneCollection.h"
#include "shell/scenes/SceneLoader.h"
#include "world/friends/ForestFriendManager.h"

namespace Quillmere {

void CollectForestFriendVisitRewards::Init(ForestFriendManager& forestFriendManager, SceneLoader& sceneLoader,
                                           DeviceManager& deviceManager) {
    _forestFriendManager = &forestFriendManager;
    _sceneLoader = &sceneLoader;
    _deviceManager = &deviceManager;
}

void CollectForestFriendVisitRewards::ReadFields(Fields& fields) {
    fields.Require("button", _button);
    fields.Require("rootTransform", _rootTransform);
    fields.Require("attentionBadge", _attentionBadgeUI);
    fields.Read("hiddenXPosition", _hiddenXPosition);
}

// Needs the pointers from Init and the handles from ReadFields. With a hidden x of -150 and a safe
// area that starts at 44, the note hides at -150 - (44 + 10) = -204.
void CollectForestFriendVisitRewards::Start() {
    // Past a notch or a rounded corner too, by its width as the screen reports it, as the results button
    // does.
    _hiddenXPosition -= _deviceManager->ScreenSafeArea().min.x + EDGE_GAP;
    Listen(_button->OnClick, &CollectForestFriendVisitRewards::Tapped);
    _anyForestFriendVisits = _forestFriendManager->PeekForestFriendVisitData().has_value();
    if (!_anyForestFriendVisits) {
        _rootTransform->SetAnchoredPosition({_hiddenXPosition, _rootTransform->AnchoredPosition().y});
    }
    Listen(_forestFriendManager->OnForestFriendVisit,
           &CollectForestFriendVisitRewards::OnForestFriendVisitChanged);
    _attentionBadgeUI->SetAttentionBadgeLevel(AttentionLevel::High);
}

void CollectForestFriendVisitRewards::OnForestFriendVisitChanged() {
    const bool anyVisits = _forestFriendManager->PeekForestFriendVisitData().has_value();
    // A second visit that arrives while the note is already out changes nothing, so the slide is
    // not replayed.
    if (anyVisits == _anyForestFriendVisits) return;
    _anyForestFriendVisits = anyVisits;
    // A slide still under way would otherwise go on pulling x towards the old target.
    KillTweens(*_rootTransform);
    Play(AnchoredMoveXTo(*_rootTransform, anyVisits ? 0 : _hiddenXPosition, SLIDE_SECONDS, Ease::InSine));
}

void CollectForestFriendVisitRewards::Tapped() {
    if (_sceneLoader->IsSceneLoaded(ITEM_PALETTE_SCENE_NAME))
        _sceneLoader->RemoveSceneAsync(ITEM_PALETTE_SCENE_NAME);
    GetForestFriendVisitQueue();
}

void CollectForestFriendVisitRewards::GetForestFriendVisitQueue() {
    _forestFriendManager->ProcessForestFriendVisit();
    // Checks at once rather than relying on an event; if one was raised as well, the second check
    // finds no difference and returns.
    OnForestFriendVisitChanged();
}

}  // namespace Quillmere
