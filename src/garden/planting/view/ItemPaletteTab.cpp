/*
 * Reads the two colours and the backing image that SetTabActive uses to show the tab's state.
 */
#include "garden/planting/view/ItemPaletteTab.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void ItemPaletteTab::ReadFields(Fields& fields) {
    fields.Require("activeColor", _activeColor);
    fields.Require("inactiveColor", _inactiveColor);
    fields.Require("tabBacking", _tabBacking);
}

}  // namespace Quillmere
