/*
 * Binds the image that the header's inline methods dereference unchecked.
 */
#include "hud/tools/view/ToolButton.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void ToolButton::ReadFields(Fields& fields) {
    fields.Require("closeToggleImage", _closeToggleImage);
}

}  // namespace Quillmere
