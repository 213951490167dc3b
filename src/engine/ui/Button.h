#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"

namespace Quillmere {

// A row that can be pressed. It answers to one finger at a time.
class Button : public Row, public IPressListener {
public:
    // What tells one style of button from another.
    struct Looks {
        const Sprite* sprite = nullptr;
        const Sprite* pressedSprite = nullptr;
        Color labelColor;
        float outline = 0;
        Color outlineColor;
    };

    Event<> OnClick;

    Button() { SetBlocks(true); }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    // The first text in the button. Throws if there is none.
    Text& Label() const { return *Handle<Text>(GetNode().Find<Text>()); }
    Looks GetLooks() const;
    void SetLooks(const Looks& looks);

    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnPointerClick(Pointer& pointer) override;

protected:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Release(); }

private:
    const Sprite* ShownSprite() const override;
    void SetHeld(bool held);
    void Release();
    void ShowInteractable();

    const Sprite* _pressedSprite = nullptr;
    const Sprite* _disabledSprite = nullptr;
    float _sink = 0;
    Color _disabledOutline;
    std::optional<Color> _enabledOutline;  // the label's own, while it is replaced
    bool _isInteractable = true;
    bool _isHeld = false;
    Handle<Pointer> _finger;
};

}  // namespace Quillmere
