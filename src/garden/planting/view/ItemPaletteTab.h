#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

namespace Quillmere {

// A tab above the palette's list. The palette has one list, so its tabs only answer taps.
class ItemPaletteTab final : public Component, public IPressListener {
public:
    Event<std::string> OnClick;  // the tab's node name

    void SetTabActive(bool active) { _tabBacking->SetColor(active ? _activeColor : _inactiveColor); }
    void OnPointerClick(Pointer&) override { OnClick.Raise(GetNode().Name()); }

private:
    void ReadFields(Fields& fields) override;

    Color _activeColor;
    Color _inactiveColor;
    Handle<Image> _tabBacking;
};

}  // namespace Quillmere
