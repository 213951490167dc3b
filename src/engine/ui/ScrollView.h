#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Container.h"

namespace Quillmere {

// A window on content that is too long for it, moved by finger, wheel or bar.
class ScrollView final : public Container,
                         public IPressListener,
                         public IDragListener,
                         public IWheelListener {
public:
    // Carries the new position.
    Event<float> OnValueChanged;

    ScrollView() { SetBlocks(true); }

    // The column, or row, that scrolls.
    Node& Content() const { return *_content; }
    // From 0 at the top or left to 1 at the other end.
    float Position() const { return _range > 0 ? std::clamp(_offset / _range, 0.0f, 1.0f) : 0; }
    void SetPosition(float position);

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange() override;
    bool Places(const Node& child) const override { return &child == _bar.Get(); }

    void OnPointerDown(Pointer&) override { _speed = 0; }
    void OnDrag(Pointer& pointer) override;
    void OnWheel(glm::vec2 position, float notches) override;

private:
    void ReadFields(Fields& fields) override;
    void Update(float seconds) override;

    int Axis() const { return _isHorizontal ? 0 : 1; }
    // How far a vector of this node's space leads towards the content's end.
    float Along(glm::vec2 vector) const { return _isHorizontal ? vector.x : -vector.y; }
    glm::vec2 Towards(float length) const {
        return _isHorizontal ? glm::vec2(length, 0) : glm::vec2(0, -length);
    }
    float Overshoot() const { return _offset - std::clamp(_offset, 0.0f, _range); }
    float ThumbTravel() const { return (_bar->Size() - _thumb->Size())[Axis()]; }
    bool IsOnBar(glm::vec2 point) const;

    float Excess(glm::vec2 window) const;
    void FitBar(float shownShare);
    void Pull(float distance);
    void Glide(float seconds);
    void JumpTo(float offset);
    void ScrollTo(float offset);
    void ShowOffset();

    Handle<Node> _viewport;
    Handle<Node> _content;
    Handle<Node> _bar;
    Handle<Node> _thumb;
    bool _isHorizontal = false;
    float _barWidth = 0;
    float _barRoom = 0;  // what the viewport gives up while the bar shows

    float _range = 0;
    float _offset = 0;
    float _lastOffset = 0;  // a frame ago
    float _speed = 0;       // units per second
    Handle<Pointer> _finger;
};

}  // namespace Quillmere
