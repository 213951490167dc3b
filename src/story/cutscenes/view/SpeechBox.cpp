/*
 * Fades a speech bubble in and out, fits it to its text and types the text in. Two handles keep
 * the bubble's fade apart from the typing, so that either can be stopped or replaced alone. A
 * derived class supplies the padding and the least height. When typing ends, UpdateText's first
 * callback receives the second and decides when the line counts as finished.
 */
#include "story/cutscenes/view/SpeechBox.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmere {
namespace {

// A line's typing time follows its length in UTF-16 units: one for each letter, and two for a letter beyond
// the basic plane, as most emoji are.
float TypedLength(std::string_view utf8) {
    float length = 0;
    for (const unsigned char byte : utf8) {
        // Bytes of the form 10xxxxxx continue a letter and add nothing. An accented letter stored
        // as C3 A9 therefore counts 1, and a four-byte emoji starting with F0 counts 2.
        if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

}  // namespace

void SpeechBox::ReadFields(Fields& fields) {
    fields.Require("speechBubbleHolder", _speechBubbleHolder);
    fields.Require("speechBubbleImageHolder", _speechBubbleImageHolder);
    fields.Require("speechBubbleImage", _speechBubbleImage);
    fields.Require("speechBubbleText", _speechBubbleText);
    // The tail is optional, so the fades check for it before use.
    fields.Read("speechBubbleTail", _speechBubbleTail);
}

void SpeechBox::ShowSpeechBubble() {
    // A hide still under way would otherwise switch the holder off after it had been shown again.
    _currentSpeechBubbleSequence.Kill();
    _speechBubbleImage->SetAlpha(0);
    _speechBubbleText->SetAlpha(0);
    _speechBubbleHolder->SetActive(true);
    Sequence show;
    show.Append(FadeTo(*_speechBubbleImage, 1, 0.25f)).Join(FadeTo(*_speechBubbleText, 1, 0.35f));
    if (_speechBubbleTail) {
        _speechBubbleTail->SetAlpha(0);
        show.Join(FadeTo(*_speechBubbleTail, 1, 0.25f));
    }
    _currentSpeechBubbleSequence = Play(std::move(show));
}

void SpeechBox::HideSpeechBubble(bool instant) {
    _currentSpeechBubbleSequence.Kill();
    if (instant) {
        _currentAnimationSequence.Kill();
        _speechBubbleHolder->SetActive(false);
    }
    Sequence hide;
    hide.Append(FadeTo(*_speechBubbleImage, 0, 0.25f)).Join(FadeTo(*_speechBubbleText, 0, 0.15f));
    if (_speechBubbleTail) hide.Join(FadeTo(*_speechBubbleTail, 0, 0.25f));
    // The holder stays active until the fade ends, so IsSpeechBubbleShown is still true meanwhile.
    _currentSpeechBubbleSequence = Play(hide.Call(Bind([this] { _speechBubbleHolder->SetActive(false); })));
}

bool SpeechBox::IsSpeechBubbleShown() const {
    return _speechBubbleHolder->IsActive();
}

void SpeechBox::UpdateText(const std::string& text, TypingDone onComplete,
                           LineFinished onDialogueLineFinished) {
    _speechBubbleText->SetText("");
    UpdateSpeechBubbleSize(text);
    _currentAnimationSequence.Kill();
    _speechBubbleText->SetText(text);
    const float seconds = TypedLength(text) * TEXT_RENDER_SPEED_PER_CHAR;
    _currentAnimationSequence =
        Play(TypeIn(*_speechBubbleText, seconds)
                 .OnComplete(Bind([this, onComplete = std::move(onComplete),
                                   onDialogueLineFinished = std::move(onDialogueLineFinished)] {
                     // Cleared before the callback, which may start another line and store a new
                     // handle here.
                     _currentAnimationSequence = {};
                     onComplete(onDialogueLineFinished);
                 })));
}

void SpeechBox::InterruptText() {
    // The handle is emptied first for the same reason: completing the tween can start the next
    // line.
    std::exchange(_currentAnimationSequence, {}).Complete();
}

void SpeechBox::UpdateSpeechBubbleSize(const std::string& chatText) {
    Text& text = *_speechBubbleText;
    const std::string shown = text.GetText();
    // The full text is put in only to measure its height at the present width, then the shown text
    // is restored.
    text.SetText(chatText);
    const float height = text.ContentHeight(text.GetNode().Size().x);
    text.SetText(shown);

    Node& box = *_speechBubbleImageHolder;
    // With a padding of 16 and a minimum of 32, a text height of 20 gives 36, while 10 gives 26
    // and is raised to 32.
    box.SetSize({box.Size().x, std::max(height + Padding(), MinimumHeight())});
    if (!text.GetNode().Stretches()) text.GetNode().SetSize({text.GetNode().Size().x, height});
}

void SpeechBox::ResetBubble(glm::vec2 sides) {
    // Mirrored about the actor's middle, wherever its pivot is.
    Node& holder = *_speechBubbleHolder;
    // Sides of {-1, 1} turn a position of {40, 120} into {-40, 120}.
    holder.SetAnchoredPosition(holder.AnchoredPosition() * sides);
    _speechBubbleImage->GetNode().SetScale(sides);
    holder.SetActive(false);
    _speechBubbleText->SetText("  ");
}

}  // namespace Quillmere
