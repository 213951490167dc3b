#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

namespace Quillmere {

// A value chosen by sliding a knob. A drag that starts on it scrolls nothing.
class Slider final : public Image, public IPressListener, public IDragListener {
public:
    Event<float> OnValueChanged;

    Slider() { SetBlocks(true); }

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Arrange() override;
    void OnPointerDown(Pointer& pointer) override;
    void OnDrag(Pointer& pointer) override;

private:
    void ReadFields(Fields& fields) override;
    // The line along which the knob's middle moves.
    Rect Travel() const;

    Handle<Image> _fill;
    Handle<Node> _knob;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    Handle<Pointer> _finger;
};

}  // namespace Quillmere
