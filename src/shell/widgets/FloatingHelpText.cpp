/*
 * Places a hint in the world and plays its whole life from Start: a rise runs beside a fade
 * sequence that ends by destroying the node.
 */
#include "shell/widgets/FloatingHelpText.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Quillmere {

FloatingHelpText& FloatingHelpText::Factory::Create(glm::vec2 worldPosition) const {
    return Make([&](FloatingHelpText& text) { text.GetNode().SetPosition(worldPosition); });
}

void FloatingHelpText::ReadFields(Fields& fields) {
    fields.Require("textComponent", _textComponent);
    fields.Read("fadeInDuration", _fadeInDuration);
    fields.Read("visibleDuration", _visibleDuration);
    fields.Read("fadeOutDuration", _fadeOutDuration);
    fields.Read("moveSpeed", _moveSpeed);
}

void FloatingHelpText::Start() {
    const float seconds = _fadeInDuration + _visibleDuration + _fadeOutDuration;
    _textComponent->SetAlpha(0);
    // The rise lasts as long as the fades and the hold together. With the defaults that is 0.2 + 3
    // + 1 = 4.2 seconds and 4.2 units, so the text is still moving while it fades out.
    Play(MoveBy(GetNode(), {0, seconds * _moveSpeed}, seconds, Ease::OutSine));
    Play(Sequence()
             .Append(FadeTo(*_textComponent, 1, _fadeInDuration))
             .Interval(_visibleDuration)
             .Append(FadeTo(*_textComponent, 0, _fadeOutDuration))
             .Call([this] { GetNode().Destroy(); }));
}

}  // namespace Quillmere
