/*
 * Registers the component's node under the ID from the scene file, and does nothing when the ID is
 * empty.
 */
#include "shell/scenes/ViewContextComponentUI.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void ViewContextComponentUI::ReadFields(Fields& fields) {
    fields.Read("contextID", _contextID);
    const bool hasTransform = fields.Read("contextTransfrom", _contextTransfrom);
    if (!_contextID.empty() && !hasTransform) fields.Fail("A transform must be provided!");
}

void ViewContextComponentUI::Start() {
    if (_contextID.empty()) return;
    // The handle is captured, not the position, so each lookup follows the transform and gives its
    // present place for both points.
    _viewContextManager->Register(_contextID, GetNode(), [place = _contextTransfrom] {
        return ViewContext{place->Position(), place->Position()};
    });
}

}  // namespace Quillmere
