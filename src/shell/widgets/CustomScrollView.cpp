/*
 * Moves a column of contents towards a target position that buttons shift by one viewport height,
 * easing a part of the way each frame.
 */
#include "shell/widgets/CustomScrollView.h"

#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

constexpr float SCROLL_SPEED = 20;  // of the remaining way, per second

}  // namespace

void CustomScrollView::ReadFields(Fields& fields) {
    fields.Require("viewport", _viewport);
    fields.Require("contents", _contents);
    fields.Offer("ScrollUp", this, &CustomScrollView::ScrollUp);
    fields.Offer("ScrollDown", this, &CustomScrollView::ScrollDown);
}

void CustomScrollView::Start() {
    _targetPosition = MinPosition();
    MoveTo(_targetPosition);
}

void CustomScrollView::Update(float seconds) {
    // At 60 frames a second each frame covers a third of what remains: 90 units become 60, then
    // 40.
    MoveTo(std::lerp(_contents->GetNode().AnchoredPosition().y, _targetPosition, seconds * SCROLL_SPEED));
}

void CustomScrollView::ScrollBy(float distance) {
    const float wanted = _targetPosition + distance;
    // With a gap of 10, a column of 500 and a viewport of 200 the range is -5 to 305, so scrolling
    // down goes to 195, then stops at 305.
    _targetPosition = wanted < MinPosition() ? MinPosition() : std::min(wanted, MaxPosition());
}

void CustomScrollView::MoveTo(float position) {
    Node& column = _contents->GetNode();
    column.SetAnchoredPosition({column.AnchoredPosition().x, position});
}

}  // namespace Quillmere
