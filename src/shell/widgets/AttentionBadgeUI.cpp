/*
 * Shows or hides the badge by attention level, and pops its image up from scale zero whenever a
 * level other than None replaces a different one.
 */
#include "shell/widgets/AttentionBadgeUI.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Quillmere {
namespace {

constexpr float POP_SECONDS = 0.75f;

}  // namespace

void AttentionBadgeUI::SetAttentionBadgeLevel(AttentionLevel attentionLevel) {
    const bool isWanted = attentionLevel != AttentionLevel::None;
    GetNode().SetActive(isWanted);
    // The exchange stores the new level before the old one is compared, so Low to High pops again,
    // High to High only makes sure the node is active, and High to None just hides it.
    if (std::exchange(_currentAttentionLevel, attentionLevel) == attentionLevel || !isWanted) return;

    _attentionBadgeImage->SetSprite(attentionLevel == AttentionLevel::High ? _highAttentionSprite
                                                                           : _lowAttentionSprite);
    Node& image = _attentionBadgeImage->GetNode();
    KillTweens(image);
    image.SetScale(0);
    Play(ScaleTo(image, 1.0f, POP_SECONDS, Ease::OutBack));
}

void AttentionBadgeUI::ReadFields(Fields& fields) {
    fields.Require("attentionBadgeImage", _attentionBadgeImage);
    fields.Require("highAttentionSprite", _highAttentionSprite);
    fields.Require("lowAttentionSprite", _lowAttentionSprite);
    fields.Read("level", _currentAttentionLevel);
}

}  // namespace Quillmere
