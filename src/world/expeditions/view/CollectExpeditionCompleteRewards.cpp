/*
 * Keeps the button in step with the manager's queue of results. The completed and destroyed events
 * only prompt a check: the queue itself is read again, and the button slides when the answer has
 * changed.
 */
#include "world/expeditions/view/CollectExpeditionCompleteRewards.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "shell/scenes/SceneLoader.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {

void CollectExpeditionCompleteRewards::ReadFields(Fields& fields) {
    fields.Require("button", _button);
    fields.Require("rootTransform", _rootTransform);
    fields.Require("attentionBadge", _attentionBadge);
    fields.Read("hiddenXPosition", _hiddenXPosition);
}

// With a hidden position of -150 and a safe area that starts at 44, the button hides at -150 - (44
// + 10) = -204. This must be settled before the button is placed or a slide uses it.
void CollectExpeditionCompleteRewards::Start() {
    // Past a notch or a rounded corner too, by its width as the screen reports it, as the visit button does.
    _hiddenXPosition -= GetEngine().GetScreen().SafeArea().min.x + EDGE_GAP;
    Listen(_button->OnClick, &CollectExpeditionCompleteRewards::OnClick);
    _anyExpeditionsComplete = _expeditionManager->PeekCompleteExpeditions() != nullptr;
    if (!_anyExpeditionsComplete) {
        _rootTransform->SetAnchoredPosition({_hiddenXPosition, _rootTransform->AnchoredPosition().y});
    }
    Listen(_expeditionManager->OnExpeditionCompleted, &CollectExpeditionCompleteRewards::Refresh);
    Listen(_expeditionManager->OnExpeditionDestroyed, &CollectExpeditionCompleteRewards::Refresh);
    _attentionBadge->SetAttentionBadgeLevel(AttentionLevel::High);
}

void CollectExpeditionCompleteRewards::Refresh(const std::string& /*expeditionID*/) {
    const bool anyComplete = _expeditionManager->PeekCompleteExpeditions() != nullptr;
    // A second result, or the loss of one of two, changes nothing here and starts no slide.
    if (anyComplete == _anyExpeditionsComplete) return;
    _anyExpeditionsComplete = anyComplete;
    // Ends a slide still under way, so that two tweens do not pull the button to different places.
    KillTweens(*_rootTransform);
    Play(AnchoredMoveXTo(*_rootTransform, anyComplete ? 0 : _hiddenXPosition, SLIDE_SECONDS, Ease::InSine));
}

void CollectExpeditionCompleteRewards::OnClick() {
    if (_sceneLoader->IsSceneLoaded(SEED_PALETTE)) _sceneLoader->RemoveSceneAsync(SEED_PALETTE);
    _expeditionManager->DisplayNextExpeditionCompleteUI();
}

}  // namespace Quillmere
