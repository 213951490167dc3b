/*
 * Drops the node to a fraction of its scale at start and tweens it back with a slight overshoot.
 */
#include "shell/widgets/PopIn.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Quillmere {

void PopIn::ReadFields(Fields& fields) {
    fields.Read("from", _from);
    fields.ReadPositive("seconds", _seconds);
    fields.Read("delay", _delay);
}

void PopIn::Start() {
    // Read before shrinking, as it is the target: from 0.92, a scale of 1.5 starts at 1.38.
    const glm::vec2 scale = GetNode().Scale();
    GetNode().SetScale(scale * _from);
    Play(ScaleTo(GetNode(), scale, _seconds, Ease::OutBack).Delay(_delay));
}

}  // namespace Quillmere
