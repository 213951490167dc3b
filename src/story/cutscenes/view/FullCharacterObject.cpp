/*
 * Shows a speaker as either a picture or a skeleton, and places, scales and removes the figure.
 * The object's own node carries the stage position, while the character holder carries the offset,
 * the scale and the facing. Facing is recorded only in the sign of the holder's x scale:
 * SetStagePosition applies it, SetCharacterScale preserves it and HideAndDestroy reads it to
 * choose the side to leave by.
 */
#include "story/cutscenes/view/FullCharacterObject.h"

#include "engine/animation/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "story/cutscenes/view/CharacterObject.h"
#include "story/cutscenes/view/SpinePropObject.h"

namespace Quillmere {
namespace {

// How far a figure comes in from beyond the stage's edge, past its own width.
constexpr float OFFSTAGE_DISTANCE = 512;

}  // namespace

void FullCharacterObject::ReadFields(Fields& fields) {
    SpeechBox::ReadFields(fields);
    fields.Require("characterHolder", _characterHolder);
    fields.Require("characterImage", _characterImage);
    fields.Require("characterAnimation", _characterAnimation);
    fields.Require("emoteGraphic", _emoteGraphic);
}

// Taken at once, since the script places the figure before its first frame.
void FullCharacterObject::OnCreate() {
    _defaultCharacterHolderPos = _characterHolder->LocalPosition();
}

void FullCharacterObject::Update(float /*seconds*/) {
    ShowEmoteWhilePlaying(*_emoteGraphic);
}

void FullCharacterObject::SetSprite(const Sprite* sprite) {
    _characterImage->GetNode().SetActive(true);
    _characterAnimation->GetNode().SetActive(false);
    _characterImage->SetSprite(sprite);
    // Pictures differ in size, so the node follows each one. The sprite must not be null.
    _characterImage->GetNode().SetSize(sprite->size);
}

void FullCharacterObject::SetAnimation(const SkeletonData* skeletonDataAsset, const std::string& skinName,
                                       const std::string& animationName, bool shouldLoop) {
    _characterImage->GetNode().SetActive(false);
    _characterAnimation->GetNode().SetActive(true);
    _characterAnimation->SetSkeleton(skeletonDataAsset);
    // An empty name means that no skin was chosen, and the skeleton keeps the one it has.
    if (!skinName.empty()) _characterAnimation->PropSelectionGraphic().SetSkin(skinName);
    _characterAnimation->SetAnimation(animationName, shouldLoop);
}

void FullCharacterObject::SetCharacterScale(float scale) {
    // Scaling a mirrored holder of {-1, 1} to 0.8 gives {-0.8, 0.8}, so the figure does not turn
    // round. Pass a positive scale, as the sign is reserved for facing.
    const float facing = _characterHolder->Scale().x > 0 ? 1.0f : -1.0f;
    _characterHolder->SetScale({facing * scale, scale});
}

void FullCharacterObject::SetCharacterOffset(float xOffset, float yOffset) {
    _characterHolder->SetLocalPosition(_defaultCharacterHolderPos + glm::vec2(xOffset, yOffset));
}

void FullCharacterObject::PlayEmote(const std::string& emoteID) {
    PlayEmoteOn(*_emoteGraphic, emoteID, GetLog());
}

void FullCharacterObject::SetStagePosition(const std::string& stagePosition, const std::string& transition) {
    const float side = stagePosition == STAGEPOS_RIGHT ? -1.0f : 1.0f;
    const float facing = stagePosition == STAGEPOS_LEFT ? 1.0f : -1.0f;

    Node& node = GetNode();
    node.SetLocalPosition({side * -300, -60});
    const glm::vec2 scale = _characterHolder->Scale();
    _characterHolder->SetScale({scale.x * facing, scale.y});

    if (transition == STAGETRANSITION_MOVE) {
        const glm::vec2 place = node.LocalPosition();
        // Starts beyond the figure's own side. With a width of 200, a left figure starts at -300 -
        // 712 = -1012 and a right one at 300 + 712 = 1012.
        node.SetLocalPosition({place.x - facing * (node.Size().x + OFFSTAGE_DISTANCE), place.y});
        Play(LocalMoveTo(node, place, 0.5f, Ease::OutBack));
    } else if (transition == STAGETRANSITION_FADE) {
        // Both drawings are faded, since either may be the active one.
        _characterImage->SetAlpha(0);
        _characterAnimation->PropSelectionGraphic().SetAlpha(0);
        Play(Sequence()
                 .Append(FadeTo(*_characterImage, 1, 0.25f))
                 .Join(FadeTo(_characterAnimation->PropSelectionGraphic(), 1, 0.25f)));
    }
    ResetBubble({side, 1});
}

void FullCharacterObject::HideAndDestroy() {
    if (IsSpeechBubbleShown()) HideSpeechBubble();
    Node& node = GetNode();
    const float away = (node.Size().x + OFFSTAGE_DISTANCE) * (_characterHolder->Scale().x > 0 ? -1.0f : 1.0f);
    // The node is destroyed only once the slide ends; destroying it sooner would cut the exit
    // short.
    Play(LocalMoveTo(node, {away, node.LocalPosition().y}, 0.5f, Ease::InBack).OnComplete([&node] {
        node.Destroy();
    }));
}

}  // namespace Quillmere
