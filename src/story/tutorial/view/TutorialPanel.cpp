/*
 * Fills the panel from the step that is current when Start runs, and keeps to that step even after
 * the tutorial moves on. The counter follows the tutorial's progress event until DoCompleteEffect
 * or OnDestroy ends the subscription. The help page opens from the button or from an idle routine,
 * and both go through ShowMoreInfoDialog. The panel also registers itself as a view context, which
 * OnDestroy takes back.
 */
#include "story/tutorial/view/TutorialPanel.h"

#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "garden/grid/view/EntityStatusPanel.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/tutorial/Tutorial.h"

namespace Quillmere {

void TutorialPanel::ReadFields(Fields& fields) {
    fields.Require("titleText", _titleText);
    fields.Require("progressText", _progressText);
    fields.Require("moreInfoButton", _moreInfoButton);
    fields.Require("bodyText", _bodyText);
    fields.Require("checkImage", _checkImage);
    fields.Require("progressImage", _progressImage);
    fields.Require("headerBGImage", _headerBGImage);
    fields.Require("bodyBGImage", _bodyBGImage);
    fields.Offer("ShowMoreInfoDialog", this, &TutorialPanel::OnMoreInfoButtonPressed);
}

void TutorialPanel::Start() {
    if (_tutorial->IsComplete())
        throw InvalidOperationError(
            "Cannot create tutorial panel for a completed tutorial! No step to visualise!");
    // Must be set before the calls below: UpdateProgressText returns without writing while it is
    // null.
    _step = _tutorial->CurrentStep();
    _titleText->SetText(_step->TitleText);
    _bodyText->SetText(_step->BodyText);
    _checkImage->GetNode().SetActive(false);
    // Stays hidden until a sprite has loaded. A step without a counter doesn't load one, even if
    // it names an image.
    _progressImage->GetNode().SetActive(false);

    if (_step->ProgressTarget <= 0) {
        _progressText->GetNode().SetActive(false);
    } else {
        // The event reports later changes only, so the starting value is written here. A step
        // resumed from a save can start above zero.
        UpdateProgressText();
        if (_step->TutorialProgressImage) {
            _assetLoader->LoadSpriteAsync(*_step->TutorialProgressImage, Bind([this](const Sprite* sprite) {
                _progressImage->SetSprite(sprite);
                _progressImage->GetNode().SetActive(true);
            }));
        }
        _progressChanged =
            _tutorial->OnCurrentStepProgressChanged.Subscribe(this, &TutorialPanel::UpdateProgressText);
    }

    if (_step->MoreInfoBodyText.empty()) _moreInfoButton->GetNode().SetActive(false);
    if (_step->AutoMoreInfoPopupDelay > 0) _autoMoreInfo = StartRoutine(AutoDisplayMoreInfo());

    // The first panel of a chain of steps can be gone before the next one starts, so its ID is free again by
    // the time the next one registers.
    if (!_viewContextManager->ContainsContext(TUTORIAL_CONTEXT_ID)) {
        // The place is worked out when the callback runs, not at registration, so it takes account
        // of the panel's slide. The handle guards against a text that has been destroyed, for
        // which the origin is returned.
        _viewContextManager->Register(TUTORIAL_CONTEXT_ID, GetNode(), [text = Handle<Text>(_progressText)] {
            const glm::vec2 place = text ? text->GetNode().Position() : glm::vec2{};
            return ViewContext{place, place};
        });
        _isRegistered = true;
    }
}

void TutorialPanel::OnDestroy() {
    _progressChanged = {};
    _checkEffect.Kill();
    // Only the panel that made the registration removes it. One that found the ID taken at its
    // start leaves the other panel's entry alone.
    if (_isRegistered && _viewContextManager->ContainsContext(TUTORIAL_CONTEXT_ID))
        _viewContextManager->Deregister(TUTORIAL_CONTEXT_ID);
}

void TutorialPanel::UpdateProgressText() {
    if (!_step) return;
    // With a progress of 2 and a target of 5 this reads "2/5".
    _progressText->SetText(fmt::format("{}/{}", _tutorial->CurrentStepProgress(), _step->ProgressTarget));
}

bool TutorialPanel::IsPlayerBusy() const {
    // The status panel is looked up as a component, whereas the overlays below are recognised by
    // their scene names.
    if (GetEngine().Scenes().Find<EntityStatusPanel>()) return true;
    for (const char* overlay : BUSY_OVERLAYS) {
        if (_sceneLoader->IsSceneLoaded(overlay)) return true;
    }
    // A moment when dialogs are held back counts as busy too, even with none on screen.
    return _modalDialogManager->IsShowingDialog() || !_modalDialogManager->CanDisplayDialog();
}

// Opens the help page once the player has been idle, with nothing else open, for the step's whole delay.
Routine TutorialPanel::AutoDisplayMoreInfo() {
    const double delay = _step->AutoMoreInfoPopupDelay;
    DateTime idleSince = _timeManager->Time();
    // Looks about once a second, and a busy look restarts the count. With a delay of 10, a player
    // last seen busy at second 4 gets the page at about second 14.
    while (true) {
        if (TotalSeconds(_timeManager->Time() - idleSince) >= delay) {
            // The panel of the last step is still on screen during its closing effect, when the
            // tutorial is already complete. The delay can run out then, and no page should open.
            if (!_tutorial->IsComplete()) ShowMoreInfoDialog(true);
            co_return;
        }
        if (IsPlayerBusy()) idleSince = _timeManager->Time();
        co_await Seconds(1);
    }
}

void TutorialPanel::ShowMoreInfoDialog(bool autoDisplayed) {
    // There is no step to explain until Start has run.
    if (!_step) return;
    _modalDialogManager->EnqueueDialog({
        .Priority = ModalDialogPriority::Default,
        .TitleKey = _step->MoreInfoTitleText,
        .BodyKey = _step->MoreInfoBodyText,
        .Buttons = {{"OK", true}},
        .Callback = [](bool) {},
        .BodyImagePath = _step->MoreInfoImagePath,
        .DialogType = ModalDialogType::GenericBodyImage,
    });
    // Logs "MoreInfoDialogDisplayedAuto" for the idle popup and "MoreInfoDialogDisplayedManual"
    // for the button.
    _analyticsManager->LogEvent(std::string("MoreInfoDialogDisplayed") + (autoDisplayed ? "Auto" : "Manual"));
}

void TutorialPanel::DoCompleteEffect() {
    // The tutorial's progress now belongs to the next step, while _step is still the old one. Left
    // subscribed, a finished "3/3" could turn into "0/3" under the tick.
    _progressChanged = {};
    Node& check = _checkImage->GetNode();
    check.SetActive(true);
    check.SetScale(0);
    // Ends an earlier run first, so that two sequences don't animate the same tick and
    // backgrounds.
    _checkEffect.Kill();
    // The tick grows from 0 to 2 in 0.4 s and settles at 1 by 0.8 s. Meanwhile both backgrounds
    // reach the flash colour at 0.15 s and are white again at 0.2 s. The HUD starts to slide the
    // panel away at 0.6 s, while the tick is still settling.
    _checkEffect = Play(Sequence()
                            .Append(ScaleTo(check, 2, 0.4f, Ease::InOutSine))
                            .Join(ColorTo(*_headerBGImage, HEADERPANEL_FLASHCOLOR, 0.15f))
                            .Join(ColorTo(*_bodyBGImage, BODYPANEL_FLASHCOLOR, 0.15f))
                            .Insert(0.15f, ColorTo(*_headerBGImage, Color{1, 1, 1, 1}, 0.05f))
                            .Insert(0.15f, ColorTo(*_bodyBGImage, Color{1, 1, 1, 1}, 0.05f))
                            .Append(ScaleTo(check, 1, 0.4f, Ease::OutBack)));
}

}  // namespace Quillmere
