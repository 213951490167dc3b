/*
 * Turns presses into a held state, a sunken look and a click. The finger that pressed is
 * remembered, and only that one can release or click. Being disabled forgets it, so a press under
 * way then raises no click.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

constexpr float DISABLED_OPACITY = 0.55f;

}  // namespace

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_isInteractable, interactable) == interactable) return;
    Release();
    ShowInteractable();
}

Button::Looks Button::GetLooks() const {
    const Text& label = Label();
    // While the button is disabled the label wears the replacement, so the stored colour is the
    // true one.
    return {GetSprite(), _pressedSprite, label.GetColor(), label.Outline(),
            _enabledOutline.value_or(label.OutlineColor())};
}

void Button::SetLooks(const Looks& looks) {
    SetSprite(looks.sprite);
    _pressedSprite = looks.pressedSprite;
    Label().SetColor(looks.labelColor);
    Label().SetOutline(looks.outline);
    _enabledOutline = looks.outlineColor;
    ShowInteractable();
}

void Button::OnPointerDown(Pointer& pointer) {
    if (_isHeld || !_isInteractable) return;
    _finger = &pointer;
    SetHeld(true);
}

// Keeps the finger, so that a click that follows the release still matches it.
void Button::OnPointerUp(Pointer& pointer) {
    if (_finger.Get() == &pointer) SetHeld(false);
}

void Button::OnPointerClick(Pointer& pointer) {
    if (_finger.Get() == &pointer) OnClick.Raise();
}

void Button::ReadFields(Fields& fields) {
    Row::ReadFields(fields);
    ReadSprite(fields, "pressedSprite", _pressedSprite);
    ReadSprite(fields, "disabledSprite", _disabledSprite);
    fields.Read("sink", _sink);
    fields.Read("disabledOutline", _disabledOutline);
    fields.Read("interactable", _isInteractable);
    fields.Connect("onClick", OnClick);
}

void Button::OnCreate() {
    if (!_isInteractable) ShowInteractable();
}

// The disabled sprite goes before the pressed one, and a missing sprite falls back to the ordinary
// one.
const Sprite* Button::ShownSprite() const {
    if (!_isInteractable && _disabledSprite) return _disabledSprite;
    return _isHeld && _pressedSprite ? _pressedSprite : GetSprite();
}

void Button::SetHeld(bool held) {
    if (std::exchange(_isHeld, held) == held) return;
    // Moves the content without changing the room it has: a sink of 4 turns paddings of 10 and 10
    // into 14 and 6, and the release turns them back.
    const float drop = held ? _sink : -_sink;
    Edges padding = Padding();
    padding.top += drop;
    padding.bottom -= drop;
    SetPadding(padding);
}

void Button::Release() {
    _finger = {};
    SetHeld(false);
}

void Button::ShowInteractable() {
    Text* label = GetNode().Find<Text>();
    if (label) {
        // Saved only if nothing is saved yet; a second call while disabled would otherwise store
        // the replacement as the label's own.
        if (!_enabledOutline) _enabledOutline = label->OutlineColor();
        label->SetOutlineColor(_isInteractable ? *std::exchange(_enabledOutline, {}) : _disabledOutline);
    }
    for (Node* child : GetNode().Children()) {
        if (child->Hints().floating || (label && child == &label->GetNode())) continue;
        child->SetOpacity(_isInteractable ? 1 : DISABLED_OPACITY);
    }
}

}  // namespace Quillmere
