/*
 * Turns a pointer's place along a horizontal line into a value between two bounds, and the value
 * back into a picture. OnPointerDown and OnDrag lead to SetValue, and both setters end in Arrange,
 * which puts the knob on the line and ends the fill at the knob's middle.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // A NaN fails the comparison and becomes the minimum, where std::clamp would let it through.
    _value = value > _min ? std::min(value, _max) : _min;
    Arrange();
}

void Slider::Arrange() {
    const glm::vec2 point = Travel().At({(_value - _min) / (_max - _min), 0.5f});
    _knob->SetLocalPosition(point);

    const Node& bar = _fill->GetNode();
    // With a bar 200 wide whose left edge is at -100, a knob at 50 fills 150 / 200 = 0.75.
    _fill->SetFillAmount((point.x - bar.LocalPosition().x - bar.LocalRect().min.x) / bar.Size().x);
}

void Slider::OnPointerDown(Pointer& pointer) {
    if (!_finger) _finger = &pointer;
    OnDrag(pointer);
}

void Slider::OnDrag(Pointer& pointer) {
    if (_finger.Get() != &pointer) return;
    const Rect travel = Travel();
    const float fraction = (GetNode().ToLocal(pointer.Position()).x - travel.min.x) / travel.Size().x;
    // A finger beyond either end gives a fraction outside 0 to 1, and SetValue brings the result
    // back into range.
    SetValue(std::lerp(_min, _max, fraction));
}

void Slider::ReadFields(Fields& fields) {
    Image::ReadFields(fields);
    fields.Require("fill", _fill);
    fields.Require("knob", _knob);
    fields.Read("min", _min);
    fields.Read("max", _max);
    if (_max <= _min) fields.Fail("a slider's max must be above its min");
    _value = std::clamp(fields.Get("value", _min), _min, _max);
}

Rect Slider::Travel() const {
    const Rect rect = GetNode().LocalRect();
    return Rect::Around(rect.Centre(), {rect.Size().x - PreferredWidth(*_knob), 0});
}

}  // namespace Quillmere
