#pragma once

#include "engine/base/Guard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmere {

// A dimmer over the whole screen that swallows every finger. Without a source canvas it covers the HUD.
class InputBlocker final : public Component, public IPressListener {
public:
    // Blockers stand in the core scene, so whoever makes one must destroy it.
    class Factory : public TemplateFactory<InputBlocker> {
    public:
        using TemplateFactory::TemplateFactory;

        InputBlocker& Create(float opacity) const;
        InputBlocker& Create(std::function<void()> onInputBlockerTapped, float opacity) const;
        // One that lasts as long as the guard is held.
        Guard CreateScoped(float opacity) const;
    };

    Event<> OnInputBlockerTapped;  // on the press, not the release

    // Moves to just below that canvas.
    void SetSourceCanvas(const Canvas& sourceCanvas) {
        _blockerCanvas->SetSortingOrder(sourceCanvas.SortingOrder() - 1);
    }
    void SetOpacity(float opacity) { _blockerImage->SetAlpha(opacity); }
    void SetColour(Color colour) { _blockerImage->SetColor(colour); }

private:
    void ReadFields(Fields& fields) override;
    void OnPointerDown(Pointer&) override { OnInputBlockerTapped.Raise(); }

    Handle<Canvas> _blockerCanvas;
    Handle<Image> _blockerImage;
};

}  // namespace Quillmere
