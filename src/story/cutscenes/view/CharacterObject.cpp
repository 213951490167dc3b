/*
 * Drives a speaking character on the stage: the sprite for an emotion, the emote animation over
 * it, and the ways in and out. SetCharacterData has to come before SetEmotion, which searches that
 * data for its sprites. SetStagePosition sets the pivot that HideAndDestroy later reads to choose
 * the side to leave by. The two emote functions take the skeleton they work on, so they do not
 * depend on this class.
 */
#include "story/cutscenes/view/CharacterObject.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "story/cutscenes/view/CharacterData.h"

namespace Quillmere {

void ShowEmoteWhilePlaying(Skeleton& emoteGraphic) {
    // Visibility is worked out anew on each call, so nothing else has to hide the graphic when a
    // clip ends.
    emoteGraphic.SetColor(Color().WithAlpha(emoteGraphic.IsPlaying() ? 1.0f : 0.0f));
}

void PlayEmoteOn(Skeleton& emoteGraphic, const std::string& emoteID, Log& log) {
    // Tested before Clear, so an unknown name leaves a running emote alone.
    if (!emoteGraphic.HasClip(emoteID)) return log.Error("FireEmote: animation not found {}", emoteID);
    emoteGraphic.Clear();
    emoteGraphic.Play(emoteID, false);
}

void CharacterObject::ReadFields(Fields& fields) {
    SpeechBox::ReadFields(fields);
    fields.Require("characterImage", _characterImage);
    fields.Require("emoteGraphic", _emoteGraphic);
}

void CharacterObject::Update(float /*seconds*/) {
    ShowEmoteWhilePlaying(*_emoteGraphic);
}

void CharacterObject::SetCharacterData(const CharacterData& data) {
    // Only the address is kept, so the data must outlive this object or be replaced first.
    _characterData = &data;
    Listen(_emoteGraphic->OnClipEnded, [this](const std::string&) { GetLog().Info("An animation ended!"); });
    Listen(_emoteGraphic->OnClipCompleted,
           [this](const std::string&) { GetLog().Info("An animation completed!"); });
    SetEmotion(EMOTION_NEUTRAL);
}

void CharacterObject::SetEmotion(const std::string& emotionID) {
    if (!_characterData) return GetLog().Info("Error: SetEmotion: {}. Set Character first", emotionID);
    const auto& sprites = _characterData->EmotionSprites;
    const auto found = std::ranges::find(sprites, emotionID, &SpriteData::Name);
    if (found == sprites.end()) {
        GetLog().Error("Can't find sprite for character '{}'!", _characterData->Name);
        // Falls back to the not-found picture. The test stops the recursion when that one is
        // missing too, in which case the old emotion and sprite stay.
        if (emotionID != EMOTION_NOTFOUND) SetEmotion(EMOTION_NOTFOUND);
        return;
    }
    _emotion = emotionID;
    _characterImage->SetSprite(found->Sprite);
}

void CharacterObject::PlayEmote(const std::string& emoteID) {
    PlayEmoteOn(*_emoteGraphic, emoteID, GetLog());
}

void CharacterObject::SetStagePosition(const std::string& stagePosition, const std::string& transition) {
    const bool isLeft = stagePosition == STAGEPOS_TOPLEFT || stagePosition == STAGEPOS_BOTTOMLEFT;
    const bool isRight = stagePosition == STAGEPOS_TOPRIGHT || stagePosition == STAGEPOS_BOTTOMRIGHT;
    const bool isTop = stagePosition == STAGEPOS_TOPLEFT || stagePosition == STAGEPOS_TOPRIGHT;
    const bool isBottom = stagePosition == STAGEPOS_BOTTOMLEFT || stagePosition == STAGEPOS_BOTTOMRIGHT;
    // A name that matches no corner ends in the centre, at 0.5 on both axes. The top right gives
    // (1, 1).
    const glm::vec2 anchor{isLeft ? 0.0f : isRight ? 1.0f : 0.5f, isTop ? 1.0f : isBottom ? 0.0f : 0.5f};
    // Signs that point from the corner towards the inside: the top right gives (-1, -1), the
    // bottom left (1, 1).
    const glm::vec2 sides{isRight ? -1.0f : 1.0f, isTop ? -1.0f : 1.0f};

    // A place at the top stands a little lower, and once more each time that it is asked for.
    Node& node = GetNode();
    if (isTop) node.SetPosition(node.Position() + glm::vec2(0, -70));

    // Every transition ends in the corner; only a move comes in from beyond the edge.
    node.SetPivot(anchor);
    node.SetAnchors(anchor, anchor);
    if (transition == STAGETRANSITION_MOVE) {
        const glm::vec2 target = node.Position();
        const float width = node.WorldRect().Size().x;
        // Starts one width outside the target: with a target x of 0 and a width of 300, the right
        // side starts at 300 and the left at -300. A centred character has an anchor of 0.5 and so
        // comes from the right.
        node.SetPosition({anchor.x > 0 ? target.x + width : target.x - width, target.y});
        Play(MoveXTo(node, target.x, 0.5f, Ease::OutBack));
    } else if (transition == STAGETRANSITION_FADE) {
        _characterImage->SetAlpha(0);
        Play(FadeTo(*_characterImage, 1, 0.25f));
    }
    ResetBubble(sides);
}

void CharacterObject::HideAndDestroy() {
    if (IsSpeechBubbleShown()) HideSpeechBubble();
    Node& node = GetNode();
    const float width = node.WorldRect().Size().x;
    // Mirrors the way in: a pivot above 0, which includes the centre, leaves to the right.
    const float outwards = node.Pivot().x > 0 ? width : -width;
    // The node has to live until the tween ends, so it is destroyed in the completion callback and
    // not here.
    Play(MoveXTo(node, node.Position().x + outwards, 0.5f, Ease::InBack).OnComplete([&node] {
        node.Destroy();
    }));
}

}  // namespace Quillmere
