/*
 * Drives the friendship button of a home and the heart beside it. A tap toggles the selection and
 * loads or removes the profile scene, and the profile's own close event runs through the same
 * toggle. The heart's animations build on each other: AnimateFriendshipHeartOut works out the fill
 * after the gift, AnimateFriendshipHeartPulse settles on it, and AnimateFriendshipHeartIn returns
 * to the position noted in Start.
 */
#include "world/friends/view/ForestFriendPanelButton.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "shell/scenes/SceneLoader.h"
#include "world/friends/ForestFriend.h"
#include "world/friends/view/ForestFriendFunctionGeneric.h"
#include "world/friends/view/ForestFriendProfilePanel.h"

namespace Quillmere {

void ForestFriendPanelButton::Init(ForestFriendFunctionGeneric& forestFriendFunction,
                                   const DataStore& dataStore, SceneLoader& sceneLoader) {
    _forestFriendFunction = &forestFriendFunction;
    _dataStore = &dataStore;
    _sceneLoader = &sceneLoader;
}

void ForestFriendPanelButton::ReadFields(Fields& fields) {
    fields.Require("button", _button);
    fields.Require("closeButton", _closeButton);
    fields.Require("heartHolder", _heartHolder);
    fields.Require("scaleHeart", _scaleHeart);
}

void ForestFriendPanelButton::Start() {
    // Noted before any slide. Both slides aim at positions counted from this value, not from where
    // the heart happens to be, so repeated gifts cannot make it drift.
    _restingX = _heartHolder->AnchoredPosition().x;
    _closeButton->SetActive(false);
    Listen(_button->OnClick, &ForestFriendPanelButton::OnButtonClick);
}

void ForestFriendPanelButton::OnDestroy() {
    _profileClosing = {};
    KillTweens(*_heartHolder);
    KillTweens(_scaleHeart->GetNode());
}

void ForestFriendPanelButton::OnButtonClick() {
    _isSelected = !_isSelected;
    _closeButton->SetActive(_isSelected);
    if (_isSelected) {
        _sceneLoader->AddSceneAsync(FOREST_FRIEND_PROFILE_PANEL, Bind([this](bool) {
                                        _profilePanel = GetEngine().Scenes().Find<ForestFriendProfilePanel>();
                                        if (!_profilePanel) return;
                                        _profilePanel->SetupPanel(_forestFriendFunction->GetForestFriend());
                                        _hasProfilePanel = true;
                                        _profileClosing = _profilePanel->OnPanelClose.Subscribe(
                                            Bind(&ForestFriendPanelButton::OnButtonClick));
                                    }));
        return;
    }
    if (!_hasProfilePanel) return;
    ForgetProfilePanel();
}

void ForestFriendPanelButton::ForgetProfilePanel() {
    if (_sceneLoader->IsSceneLoaded(FOREST_FRIEND_PROFILE_PANEL))
        _sceneLoader->RemoveSceneAsync(FOREST_FRIEND_PROFILE_PANEL);
    // The panel raises OnPanelClose when it is destroyed. Without the subscription, that late
    // event cannot toggle the button a second time.
    _profileClosing = {};
    _profilePanel = {};
    _hasProfilePanel = false;
}

void ForestFriendPanelButton::ShowFill(const ForestFriend& forestFriend) {
    // The cast comes before the division, which would otherwise drop the fraction: 30 of 120
    // points give a scale of 0.25.
    const auto fill = static_cast<float>(forestFriend.FriendshipPoints()) /
                      static_cast<float>(forestFriend.LevelData().TargetPoints);
    _scaleHeart->GetNode().SetScale(std::clamp(fill, 0.0f, 1.0f));
}

Routine ForestFriendPanelButton::AnimateFriendshipHeartOut(const ForestFriend& forestFriend,
                                                           int oldFriendshipPoints, int newFriendshipPoints,
                                                           bool isLevelReached) {
    // The target belongs to the level the friend has after the gift, and both fills are measured
    // against it.
    const auto target = static_cast<float>(forestFriend.LevelData().TargetPoints);
    const float oldFill = static_cast<float>(oldFriendshipPoints) / target;
    const float newFill = static_cast<float>(newFriendshipPoints) / target;
    // Past the last level the points go on growing; the heart stays full. Fewer points than before mean a
    // level was reached, but so may more, when the next level asks for many more than the last did.
    _scaleSize = std::clamp(oldFill, 0.0f, 1.0f);
    // With a target of 200, going from 50 to 80 points grows the heart from 0.25 to 0.4. If a
    // level was reached, it ends at 1 whatever the new points are.
    _newScaleSize = isLevelReached || oldFill > newFill ? 1.0f : std::clamp(newFill, 0.0f, 1.0f);
    _scaleHeart->GetNode().SetScale(_scaleSize);
    Play(AnchoredMoveXTo(*_heartHolder, _restingX + HEART_SLIDE, 0.5f, Ease::OutBack));
    co_await NextFrame();
}

Routine ForestFriendPanelButton::AnimateFriendshipHeartPulse() {
    // Overshoots by a fifth and then settles: a fill of 0.4 swells to 0.48 and returns to 0.4.
    // Each tween is awaited, so the two never compete for the scale.
    co_await Play(ScaleTo(_scaleHeart->GetNode(), _newScaleSize * 1.2f, 0.3f, Ease::OutSine));
    co_await Play(ScaleTo(_scaleHeart->GetNode(), _newScaleSize, 0.2f, Ease::InSine));
}

Routine ForestFriendPanelButton::AnimateFriendshipHeartIn() {
    co_await Play(AnchoredMoveXTo(*_heartHolder, _restingX, 0.5f, Ease::InBack));
}

}  // namespace Quillmere
