/*
 * Makes screen dimmers at a given opacity, optionally with a tap handler or tied to a guard.
 */
#include "shell/widgets/InputBlocker.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

InputBlocker& InputBlocker::Factory::Create(float opacity) const {
    InputBlocker& blocker = Make();
    blocker.SetOpacity(opacity);
    return blocker;
}

InputBlocker& InputBlocker::Factory::Create(std::function<void()> onInputBlockerTapped, float opacity) const {
    InputBlocker& blocker = Create(opacity);
    blocker.Listen(blocker.OnInputBlockerTapped, std::move(onInputBlockerTapped));
    return blocker;
}

Guard InputBlocker::Factory::CreateScoped(float opacity) const {
    InputBlocker& blocker = Create(opacity);
    // The lambda captures the blocker by reference, so it may run only while the blocker still
    // exists.
    return {blocker, blocker.GetLog(), [&blocker] { blocker.GetNode().Destroy(); }};
}

void InputBlocker::ReadFields(Fields& fields) {
    fields.Require("blockerCanvas", _blockerCanvas);
    fields.Require("blockerImage", _blockerImage);
}

}  // namespace Quillmere
