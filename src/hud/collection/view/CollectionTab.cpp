/*
 * Switches a tab between its selected and unselected looks, and tells listeners when a tap selects
 * it.
 */
#include "hud/collection/view/CollectionTab.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void CollectionTab::ReadFields(Fields& fields) {
    fields.Require("tabBackground", _tabBackground);
    fields.Require("button", _button);
    fields.Require("activeColour", _activeColour);
    fields.Require("inactiveColour", _inactiveColour);
    fields.Require("shadow", _shadow);
    fields.Require("attentionBadge", _attentionBadgeUI);
}

void CollectionTab::Start() {
    Listen(_button->OnClick, [this] { HandleTap(); });
}

void CollectionTab::SetTabSelected(bool selected) {
    _tabIsSelected = selected;
    _tabBackground->SetSprite(selected ? _activeColour : _inactiveColour);
    _shadow->SetActive(selected);
    _attentionBadgeUI->SetTemporaryHidden(selected);
}

void CollectionTab::HandleTap() {
    // A tap on the selected tab raises nothing. Otherwise the state changes before the event, so a
    // listener sees this tab as selected already; the other tabs are not touched here.
    if (_tabIsSelected) return;
    SetTabSelected(true);
    OnTabSelected.Raise(this);
}

}  // namespace Quillmere
