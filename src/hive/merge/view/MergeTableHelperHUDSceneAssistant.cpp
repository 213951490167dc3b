/*
 * Shows a pulsing hint while something on the merge table can be collected, for players up to
 * MAX_HELP_PLAYER_LEVEL. StartSequence makes the first check and subscribes to merges, collected
 * items and level changes; the first two lead to UpdateCollectableHelpText, which calls Show or
 * Hide when the answer has changed. Passing the level limit or being destroyed leads to Cleanup,
 * which drops the subscriptions and stops the tweens.
 */
#include "hive/merge/view/MergeTableHelperHUDSceneAssistant.h"

#include "core/progress/MilestoneManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "hive/merge/MergeTableGridManager.h"

namespace Quillmere {

void MergeTableHelperHUDSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderUISceneAssistant::ReadFields(fields);
    fields.Require("collectableHelpText", _collectableHelpText);
}

void MergeTableHelperHUDSceneAssistant::OnCreate() {
    _collectableHelpText->GetNode().SetActive(false);
    // The scale has to be read before the first tween changes it, because Show and Hide both
    // return to it.
    _collectableTextStartingSize = _collectableHelpText->GetNode().Scale();
}

Routine MergeTableHelperHUDSceneAssistant::StartSequence() {
    co_await PlaceholderUISceneAssistant::StartSequence();
    // The text then stays inactive, as OnCreate left it, and no listener is added.
    if (_milestoneManager->PlayerLevel() > MAX_HELP_PLAYER_LEVEL) co_return;
    // Items that already lie on the table raise no event, so the first check is made by hand.
    UpdateCollectableHelpText();
    _subscriptions.Listen(_mergeTableGridManager->OnMergeCommitted,
                          Bind(&MergeTableHelperHUDSceneAssistant::UpdateCollectableHelpText));
    _subscriptions.Listen(_mergeTableGridManager->OnItemCollected,
                          Bind(&MergeTableHelperHUDSceneAssistant::UpdateCollectableHelpText));
    _subscriptions.Listen(_milestoneManager->OnPlayerLevelChanged,
                          Bind(&MergeTableHelperHUDSceneAssistant::OnPlayerLevelChanged));
}

void MergeTableHelperHUDSceneAssistant::OnDestroy() {
    Cleanup();
    PlaceholderUISceneAssistant::OnDestroy();
}

void MergeTableHelperHUDSceneAssistant::UpdateCollectableHelpText() {
    const bool hasCollectable = _mergeTableGridManager->HasAnyCollectableItems();
    // Without this, a merge that leaves a collectable item in place would restart the fade and the
    // pulse.
    if (hasCollectable == _isShowingCollectableHelpText) return;
    _isShowingCollectableHelpText = hasCollectable;
    if (hasCollectable) {
        Show();
    } else {
        Hide();
    }
}

void MergeTableHelperHUDSceneAssistant::Show() {
    Node& text = _collectableHelpText->GetNode();
    text.SetActive(true);
    // A fade-out from Hide may still be running, and its completion would deactivate the text that
    // was just activated.
    KillTweens(text);
    KillTweens(*_collectableHelpText);
    _collectableTextAnimation.Kill();
    text.SetScale(_collectableTextStartingSize);
    _collectableHelpText->SetAlpha(0);
    Play(FadeTo(*_collectableHelpText, 1, 0.55f, Ease::InSine).Delay(2.5f));
    // One pass takes 3.5 seconds: one to reach scale 1, one and a half to grow to 1.5, and one to
    // shrink back. It waits the same 2.5 seconds as the fade.
    _collectableTextAnimation = Play(Sequence()
                                         .Append(ScaleTo(text, 1.0f, 1.0f, Ease::OutSine))
                                         .Append(ScaleTo(text, 1.5f, 1.5f, Ease::InOutSine))
                                         .Append(ScaleTo(text, 1.0f, 1.0f, Ease::InSine))
                                         .Loop()
                                         .Delay(2.5f));
}

void MergeTableHelperHUDSceneAssistant::Hide() {
    Node& text = _collectableHelpText->GetNode();
    // The pulse must stop first, or it would fight the next tween over the same scale.
    _collectableTextAnimation.Kill();
    Play(ScaleTo(text, _collectableTextStartingSize, AtSpeed(10), Ease::OutSine));
    Play(FadeTo(*_collectableHelpText, 0, AtSpeed(3), Ease::OutSine).OnComplete([this] {
        _collectableTextAnimation.Kill();
        _collectableHelpText->GetNode().SetActive(false);
    }));
}

void MergeTableHelperHUDSceneAssistant::OnPlayerLevelChanged(int, int newLevel) {
    // Past the limit the text is switched off directly and not through Hide, whose fade Cleanup
    // would kill before it could deactivate the node.
    if (newLevel <= MAX_HELP_PLAYER_LEVEL) return;
    _isShowingCollectableHelpText = false;
    _collectableHelpText->GetNode().SetActive(false);
    Cleanup();
}

void MergeTableHelperHUDSceneAssistant::Cleanup() {
    _subscriptions.Renew();
    _collectableTextAnimation.Kill();
    // The handle is tested because OnDestroy comes here too, when the text may no longer exist.
    if (_collectableHelpText) {
        KillTweens(_collectableHelpText->GetNode());
        KillTweens(*_collectableHelpText);
    }
}

}  // namespace Quillmere
