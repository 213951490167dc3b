#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Quillmere {

class Image;
class Text;

// Where a cutscene's line appears: a caption box, or an actor's speech bubble. It fades in and out, grows
// with its text and types that in.
class SpeechBox : public Component {
public:
    static constexpr float TEXT_RENDER_SPEED_PER_CHAR = 0.02f;  // seconds

    using LineFinished = std::function<void()>;
    // Called when the text is all there, with the runner's callback.
    using TypingDone = std::function<void(LineFinished)>;

    void ShowSpeechBubble();
    void HideSpeechBubble(bool instant = false);
    bool IsSpeechBubbleShown() const;
    void UpdateText(const std::string& text, TypingDone onComplete, LineFinished onDialogueLineFinished);
    // Shows the whole text at once, which ends the typing as if it had run its course.
    void InterruptText();
    void UpdateSpeechBubbleSize(const std::string& chatText);

protected:
    void ReadFields(Fields& fields) override;

    // The empty bubble, hidden, with its picture mirrored to point from the actor's side.
    void ResetBubble(glm::vec2 sides);

    // Room round the text, and the least height of the box.
    virtual float Padding() const { return 40; }
    virtual float MinimumHeight() const { return 80; }

    Node& SpeechBubbleHolder() const { return *_speechBubbleHolder; }

private:
    Handle<Node> _speechBubbleHolder;
    Handle<Node> _speechBubbleImageHolder;
    Handle<Image> _speechBubbleImage;
    Handle<Image> _speechBubbleTail;  // a bubble's, which fades with its picture
    Handle<Text> _speechBubbleText;
    TweenHandle _currentSpeechBubbleSequence;
    TweenHandle _currentAnimationSequence;
};

// The box of the narrator, or of the cutscene's own notices.
class CaptionObject final : public SpeechBox {};

}  // namespace Quillmere
