/*
 * Keeps a node's placement as local values and works out its world values only when they are read.
 * A setter that changes something marks the node stale; the next read refreshes it, and its parent
 * first if that is stale too.
 */
#include "engine/scene/Transform.h"

namespace Quillmere {

void Transform::SetPosition(glm::vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::SetDepth(float depth) {
    Change(_localDepth, _parent ? depth - _parent->Depth() : depth);
}

void Transform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void Transform::SetSizeDelta(glm::vec2 delta) {
    // Compared before Resize overwrites the old value; only the axes that differ are reported as
    // chosen.
    const glm::bvec2 changed = glm::notEqual(delta, _sizeDelta);
    Resize(_sizeDelta, delta);
    if (glm::any(changed)) OnSizeChosen(changed);
}

void Transform::FitSize(glm::vec2 size) {
    // An axis that already has the wanted size keeps its delta exactly, so rounding in the
    // subtraction cannot cause a needless invalidation. OnSizeChosen is not called.
    Resize(_sizeDelta, glm::mix(size - AnchorSpan(), _sizeDelta, glm::equal(size, Size())));
}

// With a size delta of (-30, -20), a centred pivot and position (5, 0), low is (20, 10) and high
// is (-10, -10): left 20, right 10, top and bottom 10.
Edges Transform::Margins() const {
    const glm::vec2 low = _anchoredPosition - _sizeDelta * _pivot;
    const glm::vec2 high = low + _sizeDelta;
    return {.left = low.x, .top = -high.y, .right = -high.x, .bottom = low.y};
}

void Transform::SetMargins(const Edges& margins) {
    // The size goes first, as the position is worked out from the new delta.
    SetSizeDelta(-margins.Total());
    SetAnchoredPosition(glm::vec2(margins.left, margins.bottom) + _sizeDelta * _pivot);
}

Rect Transform::LocalRect() const {
    const glm::vec2 size = Size();
    return {-_pivot * size, (1.0f - _pivot) * size};
}

bool Transform::Covers(glm::vec2 worldPoint) const {
    // A node scaled to nothing has no inverse, so the determinant is tested before ToLocal needs
    // one.
    return ToWorld().Determinant() != 0 && LocalRect().Contains(ToLocal(worldPoint));
}

void Transform::IgnoreParent() {
    _ignoresParent = true;
    SetParentTransform(nullptr);
}

void Transform::SetParentTransform(const Transform* parent) {
    _parent = _ignoresParent ? nullptr : parent;
    // The parent affects the size only when the anchors lie apart.
    Invalidate(Stretches());
}

void Transform::Invalidate(bool resized) {
    // A stale node's descendants are all stale already.
    if (_isStale && !resized) return;
    _isStale = true;
    OnInvalidated(resized);
}

void Transform::Refresh() const {
    _world = {Affine::From(LocalPosition(), _rotation, _scale), _localDepth, _opacity};
    if (_parent) {
        const WorldValues& parent = _parent->World();
        _world = {parent.toWorld * _world.toWorld, parent.depth + _localDepth, parent.opacity * _opacity};
    }
    _isStale = false;
}

glm::vec2 Transform::AnchorPoint() const {
    return _parent ? _parent->LocalRect().At(glm::mix(_anchorMin, _anchorMax, _pivot)) : glm::vec2();
}

glm::vec2 Transform::AnchorSpan() const {
    return _parent && Stretches() ? _parent->Size() * (_anchorMax - _anchorMin) : glm::vec2();
}

}  // namespace Quillmere
