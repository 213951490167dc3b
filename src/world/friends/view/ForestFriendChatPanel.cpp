/*
 * Lets a friend slide in from the left, speak one line in a bubble and leave on a tap. Show starts
 * a coroutine that runs the whole scene in order: hide the HUD, hold back dialogs, load the
 * portrait, slide in, type the text, wait for the tap, slide out. A new line may interrupt the
 * current one; the input blocker is then carried over.
 */
#include "world/friends/view/ForestFriendChatPanel.h"

#include "engine/tween/Tweens.h"
#include "shell/assets/AssetLoader.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/HudManager.h"

namespace Quillmere {

void ForestFriendChatPanel::Init(HudManager& hudManager, ModalDialogManager& modalDialogManager,
                                 AssetLoader& assetLoader, InputBlocker::Factory& inputBlockerFactory) {
    _hudManager = &hudManager;
    _modalDialogManager = &modalDialogManager;
    _assetLoader = &assetLoader;
    _inputBlockerFactory = &inputBlockerFactory;
}

void ForestFriendChatPanel::ReadFields(Fields& fields) {
    fields.Require("sourceCanvas", _sourceCanvas);
    fields.Require("rootTransform", _rootTransform);
    fields.Require("forestFriendImage", _forestFriendImage);
    fields.Require("speechBubbleImage", _speechBubbleImage);
    fields.Require("speechBubbleText", _speechBubbleText);
    fields.Require("tapToContinueObject", _tapToContinueObject);
    fields.Read("onScreenPosition", _onScreenPosition);
    fields.Read("maxSpeechBubbleSize", _maxSpeechBubbleSize);
}

void ForestFriendChatPanel::OnCreate() {
    // Just beyond the left edge at the same height, so the slide is purely horizontal: a panel 300
    // wide waits at x = -320. Worked out here and not in Start, which returns early when a line is
    // already showing.
    _offScreenPosition = {-20 - _rootTransform->Size().x, _onScreenPosition.y};
}

void ForestFriendChatPanel::Start() {
    if (IsShowing()) return;  // a line asked for before the first frame
    _rootTransform->SetAnchoredPosition(_offScreenPosition);
    _speechBubbleImage->SetAlpha(0);
    _speechBubbleText->SetAlpha(0);
    _speechBubbleImage->GetNode().SetActive(false);
    _tapToContinueObject->SetActive(false);
}

void ForestFriendChatPanel::OnDestroy() {
    KillTweens(*_rootTransform);
    KillTweens(*_speechBubbleImage);
    DestroyInputBlocker();
}

void ForestFriendChatPanel::Show(const std::string& image, const std::string& chatText) {
    // Thrown before anything is touched, so a line in progress carries on.
    if (image.empty()) throw ArgumentError("A friend cannot speak without a portrait.");
    if (IsShowing()) {
        // Stopping the line gives back its hidden HUD and its dialog hold; the blocker stays for the next.
        _showCoroutine.Stop();
        KillTweens(*_rootTransform);
        KillTweens(*_speechBubbleImage);
        KillTweens(*_speechBubbleText);
        // The handler refers to a local of the stopped routine, so it must not outlive it.
        _onTapped = nullptr;
    }
    _speechBubbleImage->GetNode().SetActive(true);
    _showCoroutine = StartRoutine(ShowRoutine(image, chatText));
}

// Both strings are taken by value because the routine runs on after Show has returned, when the
// caller's strings may be gone.
Routine ForestFriendChatPanel::ShowRoutine(std::string image, std::string chatText) {
    // Both holds are locals of the routine, so they are released when it ends as well as when it
    // is stopped.
    const Guard hudHide = _hudManager->HideScoped(false);
    const DialogHold dialogHold = _modalDialogManager->Hold();
    if (!_inputBlocker) {
        _inputBlocker = &_inputBlockerFactory->Create(Bind([this] { Tapped(); }), 0.5f);
        _inputBlocker->SetSourceCanvas(*_sourceCanvas);
    }
    bool hasPortrait = false;
    _assetLoader->LoadRootSpriteAsync(image, Bind([this, &hasPortrait](const Sprite* sprite) {
                                          _forestFriendImage->SetSprite(sprite);
                                          hasPortrait = true;
                                      }));
    co_await Until([&hasPortrait] { return hasPortrait; });

    _tapToContinueObject->SetActive(false);
    _speechBubbleText->SetAlpha(1);
    _speechBubbleText->SetText("");
    // Sized before the slide, so the bubble has its final width before any letter appears.
    UpdateSpeechBubbleSize(chatText);
    co_await Play(AnchoredMoveTo(*_rootTransform, _onScreenPosition, 0.5f, Ease::OutBack));
    co_await Play(FadeTo(*_speechBubbleImage, 1, 0.25f));

    _speechBubbleText->SetText(chatText);
    // The duration grows with the length, which keeps the typing speed even: 40 letters take twice
    // as long as 20.
    const auto letters = static_cast<float>(_speechBubbleText->CharacterCount());
    co_await Play(TypeIn(*_speechBubbleText, SECONDS_PER_LETTER * letters));

    bool isTapped = false;
    // Set only once the line is fully typed. Listeners hear of the closing during the tap itself,
    // before the routine resumes and starts to move the panel.
    _onTapped = [this, &isTapped] {
        isTapped = true;
        OnChatPanelCloseStart.Raise();
    };
    _tapToContinueObject->SetActive(true);
    co_await Until([&isTapped] { return isTapped; });

    _onTapped = nullptr;
    _tapToContinueObject->SetActive(false);
    Play(FadeTo(*_speechBubbleImage, 0, 0.25f));
    Play(FadeTo(*_speechBubbleText, 0, 0.15f));
    // As long as the text's fade, so the words are gone before the panel moves.
    co_await Seconds(0.15f);
    // Not awaited: the routine ends while the panel is still sliding, and the HUD and the dialogs
    // come back at that point.
    Play(AnchoredMoveTo(*_rootTransform, _offScreenPosition, 0.5f, Ease::InBack));
    DestroyInputBlocker();
    _speechBubbleImage->GetNode().SetActive(false);
}

void ForestFriendChatPanel::DestroyInputBlocker() {
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
    // Clearing the handle makes a repeated call harmless and tells the next line to create a new
    // blocker.
    _inputBlocker = {};
}

// A short line keeps a small bubble; a long one wraps at the widest the bubble may be.
void ForestFriendChatPanel::UpdateSpeechBubbleSize(const std::string& chatText) {
    Node& textNode = _speechBubbleText->GetNode();
    LayoutHints hints = textNode.Hints();
    // Drops the size left by the previous line, which would otherwise limit the measurement below.
    hints.width.reset();
    hints.height.reset();
    hints.maxSize = _maxSpeechBubbleSize;
    textNode.SetHints(hints);
    _speechBubbleText->SetText(chatText);
    // With a maximum of 400, a text 180 wide gets 180 and one of 650 gets 400 and wraps. The
    // height stays open, so wrapped lines can add to it.
    const float width = std::min(_speechBubbleText->ContentWidth(), _maxSpeechBubbleSize.x);
    hints.width = width;
    textNode.SetHints(hints);
    // The text was set only to be measured; the bubble has to arrive empty.
    _speechBubbleText->SetText("");
}

}  // namespace Quillmere
