/*
 * Shows part of a longer content through a viewport and moves it by drag, wheel, bar or its own
 * speed. Offsets run from 0 to _range, which Arrange works out, and may pass either end for a
 * while. Drags and gliding go through Pull, which resists beyond the ends; the wheel, the bar and
 * SetPosition go through JumpTo, which clamps and stops. Both end in ScrollTo, which raises the
 * event. Update measures the speed while a finger drags and glides on with it afterwards.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/LayoutPass.h"

namespace Quillmere {
namespace {

constexpr float WHEEL_STEP = 110;
constexpr float MIN_THUMB_LENGTH = 64;
constexpr float BAR_REACH = 20;  // how far beside the bar a finger still holds it
constexpr float MAX_OVERSHOOT = 140;
constexpr float RACING_SPEED = 200;
constexpr float REST_SPEED = 12;
constexpr float REST_DISTANCE = 0.5f;

// Rates of decay, per second.
constexpr float FRICTION = 3;
// Over a sixtieth of a second this leaves about 51% of the speed, where FRICTION leaves 95%.
constexpr float END_FRICTION = 40;
constexpr float SPRING = 12;
constexpr float SPEED_SMOOTHING = 30;

}  // namespace

void ScrollView::SetPosition(float position) {
    // _range must be up to date before the position is multiplied by it.
    LayOutNow(GetNode());
    JumpTo(position * _range);
}

float ScrollView::ContentWidth() {
    return PreferredWidth(*_content) + Padding().Total().x + (_isHorizontal ? 0 : _barRoom);
}

float ScrollView::ContentHeight(float width) {
    const glm::vec2 padding = Padding().Total();
    if (!_isHorizontal) return PreferredHeight(*_content, width - padding.x) + padding.y;
    return PreferredHeight(*_content, PreferredWidth(*_content)) + padding.y + _barRoom;
}

void ScrollView::Arrange() {
    const Rect inner = InnerRect();
    glm::vec2 window = inner.Size();
    const bool overflows = Excess(window) > REST_DISTANCE;
    if (overflows) window[1 - Axis()] -= _barRoom;
    Place(*_viewport, inner.At({0, 1}), window);

    // Measured anew, because the narrower window may have made the content longer.
    const float range = overflows ? std::max(Excess(window), 0.0f) : 0;
    // Only a changed range pulls the offset back inside at once; otherwise a layout during an
    // overshoot would cut the spring short.
    if (std::exchange(_range, range) != range) _offset -= Overshoot();

    _bar->SetActive(overflows);
    if (overflows) FitBar(window[Axis()] / (window[Axis()] + _range));
    ShowOffset();
}

// There is no OnBeginDrag, because a drag that a child hands over has begun already.
void ScrollView::OnDrag(Pointer& pointer) {
    if (!_finger) _finger = &pointer;
    if (_finger.Get() != &pointer || _range == 0) return;

    const float moved = Along(GetNode().ToWorld().Inverse().Vector(pointer.Delta()));
    // The place of the press decides, so a drag begun on the bar stays with the thumb. With a
    // range of 600 and a thumb travel of 200, 10 units of finger move the content by 30.
    if (IsOnBar(pointer.PressPosition())) {
        JumpTo(_offset + moved * _range / std::max(ThumbTravel(), 1.0f));
    } else {
        Pull(-moved);
    }
}

void ScrollView::OnWheel(glm::vec2, float notches) {
    JumpTo(_offset - notches * WHEEL_STEP);
}

void ScrollView::ReadFields(Fields& fields) {
    Container::ReadFields(fields);
    fields.Require("viewport", _viewport);
    fields.Require("content", _content);
    fields.Require("bar", _bar);
    fields.Require("thumb", _thumb);
    fields.Read("horizontal", _isHorizontal);
    fields.Read("barWidth", _barWidth);
    fields.Read("barRoom", _barRoom);
}

void ScrollView::Update(float seconds) {
    if (seconds <= 0) return;
    if (_finger) {
        // The weight depends on the time passed, so the smoothing is alike at different frame
        // rates: after a sixtieth of a second about 61% of the old speed remains.
        _speed = std::lerp((_offset - _lastOffset) / seconds, _speed, std::exp(-SPEED_SMOOTHING * seconds));
    } else {
        Glide(seconds);
    }
    _lastOffset = _offset;
    // A finger that lands on a racing list means to stop it, not to press what is passing.
    _viewport->SetTouchable(std::abs(_speed) < RACING_SPEED);
}

bool ScrollView::IsOnBar(glm::vec2 point) const {
    return Rect::Around(_bar->LocalRect().Centre(), _bar->Size() + 2 * BAR_REACH)
        .Contains(_bar->ToLocal(point));
}

// How much longer the content is than a viewport of this size.
float ScrollView::Excess(glm::vec2 window) const {
    return _isHorizontal ? PreferredWidth(*_content) - window.x
                         : PreferredHeight(*_content, window.x) - window.y;
}

// The bar lies along the right or the bottom of the padded rectangle.
void ScrollView::FitBar(float shownShare) {
    const Rect inner = InnerRect();
    glm::vec2 size = inner.Size();
    size[1 - Axis()] = _barWidth;
    Place(*_bar, {inner.max.x - size.x, inner.min.y + size.y}, size);

    const float track = size[Axis()];
    // A short track caps the minimum at half its length, which leaves the thumb room to travel: a
    // track of 100 with a share of 0.1 gets 50.
    size[Axis()] = std::max(track * shownShare, std::min(MIN_THUMB_LENGTH, track / 2));
    _thumb->SetSize(size);
}

// Past an end the content follows the finger less and less.
void ScrollView::Pull(float distance) {
    // Movement inside the range, or back from beyond an end, counts in full; only the rest meets
    // resistance.
    const float free = std::clamp(_offset + distance, std::min(_offset, 0.0f), std::max(_offset, _range));
    const float beyond = _offset + distance - free;
    const float slack = std::max(0.0f, MAX_OVERSHOOT - std::abs(free - std::clamp(free, 0.0f, _range)));
    // From an end this starts at half the finger's pace and levels off at MAX_OVERSHOOT: a pull of
    // 280 moves the content about 88.
    ScrollTo(free + std::copysign(slack * (1 - std::exp(-std::abs(beyond) / (2 * MAX_OVERSHOOT))), beyond));
}

void ScrollView::Glide(float seconds) {
    const float overshoot = Overshoot();
    _speed *= std::exp(-(overshoot == 0 ? FRICTION : END_FRICTION) * seconds);
    if (std::abs(_speed) < REST_SPEED) _speed = 0;

    // Snaps away the last fraction. Repeating this at rest raises nothing, because ScrollTo
    // ignores an unchanged offset.
    if (_speed == 0 && std::abs(overshoot) < REST_DISTANCE) return JumpTo(_offset);
    Pull(_speed * seconds - overshoot * (1 - std::exp(-SPRING * seconds)));
}

void ScrollView::JumpTo(float offset) {
    _speed = 0;
    // _lastOffset moves along, or Update would take the jump for speed.
    _lastOffset = std::clamp(offset, 0.0f, _range);
    ScrollTo(_lastOffset);
}

void ScrollView::ScrollTo(float offset) {
    if (std::exchange(_offset, offset) == offset) return;
    // Comes before the event, so that listeners find the content already moved.
    ShowOffset();
    OnValueChanged.Raise(Position());
}

void ScrollView::ShowOffset() {
    _content->SetAnchoredPosition(Towards(-_offset));
    // Position is clamped, so the thumb stays on its track while the content overshoots.
    _thumb->SetAnchoredPosition(Towards(Position() * ThumbTravel()));
}

}  // namespace Quillmere
