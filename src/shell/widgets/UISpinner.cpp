/*
 * Loops one even full turn; a speed of 2 makes it last half a second.
 */
#include "shell/widgets/UISpinner.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Quillmere {

void UISpinner::ReadFields(Fields& fields) {
    fields.ReadPositive("speed", _speed);
}

void UISpinner::Start() {
    Play(RotateBy(GetNode(), 360, 1 / _speed, Ease::Linear).Loop());
}

}  // namespace Quillmere
