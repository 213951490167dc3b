/*
 * Fills the panel's friend ID and two text handles from the scene's fields.
 */
#include "hud/devtools/ForestFriendDebugPanel.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void ForestFriendDebugPanel::ReadFields(Fields& fields) {
    fields.Read("friendID", _friendID);
    fields.Read("nameText", _nameText);
    fields.Read("pointsText", _pointsText);
}

}  // namespace Quillmere
