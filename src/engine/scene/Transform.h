#pragma once

#include "engine/base/Geometry.h"

namespace Quillmere {

// Where a node is and how large, relative to its parent.
//
// A node is a rectangle hung between two anchors in its parent's rectangle; in the world the rectangles are
// simply empty. "World" values are world units there, and screen pixels under a canvas.
class Transform {
public:
    glm::vec2 Position() const { return ToWorld().origin; }
    void SetPosition(glm::vec2 position);
    glm::vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(glm::vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

    // The world z. Smaller is nearer the player.
    float Depth() const { return World().depth; }
    void SetDepth(float depth);

    // Degrees, counter-clockwise, relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { Change(_rotation, degrees); }
    glm::vec2 Scale() const { return _scale; }
    void SetScale(glm::vec2 scale) { Change(_scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }

    // Fades this node and everything under it.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { Change(_opacity, opacity); }
    float WorldOpacity() const { return World().opacity; }

    // Anchors and pivot are fractions of the parent's and of this node's rectangle.
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(glm::vec2 anchor) { Resize(_anchorMin, anchor); }
    void SetAnchorMax(glm::vec2 anchor) { Resize(_anchorMax, anchor); }
    void SetAnchorMaxX(float x) { SetAnchorMax({x, _anchorMax.y}); }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { Change(_pivot, pivot); }

    // From the anchors to the pivot.
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) { Change(_anchoredPosition, position); }
    // How much larger the rectangle is than the span between its anchors.
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 delta);
    // How far inside its anchors each side lies: the same two values, seen another way.
    Edges Margins() const;
    void SetMargins(const Edges& margins);

    glm::vec2 Size() const { return AnchorSpan() + _sizeDelta; }
    // A width or height changed by a setter holds from then on, as one given in a file does.
    void SetSize(glm::vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    // For layout, whose sizes hold only until it runs again.
    void FitSize(glm::vec2 size);
    bool Stretches() const { return _anchorMin != _anchorMax; }

    // The rectangle round the pivot, in this node's own units.
    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    const Affine& ToWorld() const { return World().toWorld; }
    glm::vec2 ToLocal(glm::vec2 worldPoint) const { return ToWorld().Inverse() * worldPoint; }
    bool Covers(glm::vec2 worldPoint) const;

    // Makes the node place itself as if it had no parent, as a canvas does.
    void IgnoreParent();

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(const Transform* parent);
    void Invalidate(bool resized);
    virtual void OnInvalidated(bool resized) = 0;
    virtual void OnSizeChosen(glm::bvec2 axes) = 0;

private:
    struct WorldValues {
        Affine toWorld;
        float depth = 0;
        float opacity = 1;
    };

    const WorldValues& World() const {
        if (_isStale) Refresh();
        return _world;
    }
    void Refresh() const;
    glm::vec2 AnchorPoint() const;
    glm::vec2 AnchorSpan() const;

    template <class Value>
    void Change(Value& field, Value value, bool resized = false) {
        if (field == value) return;
        field = value;
        Invalidate(resized);
    }
    void Resize(glm::vec2& field, glm::vec2 value) { Change(field, value, true); }

    const Transform* _parent = nullptr;
    bool _ignoresParent = false;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{};
    glm::vec2 _sizeDelta{};
    glm::vec2 _scale{1};
    float _rotation = 0;
    float _localDepth = 0;
    float _opacity = 1;

    mutable WorldValues _world;
    mutable bool _isStale = true;
};

}  // namespace Quillmere
