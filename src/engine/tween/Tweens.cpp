/*
 * Builds tweens out of a getter, a setter and a goal. A call here leaves the target as it is: it
 * packs a begin function, which reads the start value when the tween's turn comes and returns the
 * Motion that writes the value for a given progress. Change, ChangeBy, ChangeAxis and Vibrate are
 * the shared moulds, while FloatTo, TypeIn and MoveAlong write their own begin. Nodes, drawables
 * and texts are held by reference, so these functions may run only while the target lives.
 */
#include "engine/tween/Tweens.h"

#include <numbers>

#include "engine/tween/Spline.h"
#include "engine/ui/Text.h"

namespace Quillmere {
namespace {

// Unscoped, because the values serve directly as indices into a glm::vec2.
enum Axis { X, Y };

template <class Value>
Tween::Motion Between(Value from, Value to, auto set) {
    return {[=](float progress) { set(glm::mix(from, to, progress)); }, glm::distance(from, to)};
}

// Mixes the four channels as one vector, so the distance counts them together: from opaque black
// to opaque white it is the root of 3, about 1.73.
Tween::Motion Between(Color from, Color to, auto set) {
    return Between(glm::vec4(from.r, from.g, from.b, from.a), glm::vec4(to.r, to.g, to.b, to.a),
                   [=](glm::vec4 value) { set(Color{value.r, value.g, value.b, value.a}); });
}

Tween Change(auto& target, auto get, auto set, auto to, Pace pace, Ease ease) {
    const auto begin = [=, &target] {
        // Without std::ref, bind_front would store a copy of the target and the setter would
        // change that copy.
        return Between(std::invoke(get, target), to, std::bind_front(set, std::ref(target)));
    };
    return {target, begin, pace, ease};
}

// The goal, too, is worked out at the beginning. Two moves by 10, played one after the other from
// 0, go to 10 and then to 20.
Tween ChangeBy(Node& node, auto get, auto set, auto offset, Pace pace, Ease ease) {
    const auto begin = [=, &node] {
        const auto from = std::invoke(get, node);
        return Between(from, from + offset, std::bind_front(set, std::ref(node)));
    };
    return {node, begin, pace, ease};
}

// Leaves the other axis to whoever else is changing it.
Tween ChangeAxis(Node& target, auto get, auto set, Axis axis, float to, Pace pace, Ease ease) {
    const auto getAxis = [=](Node& node) { return std::invoke(get, node)[axis]; };
    const auto setAxis = [=](Node& node, float value) {
        // Read afresh at every step, since a value kept from the beginning would undo what another
        // tween does to the other axis.
        glm::vec2 both = std::invoke(get, node);
        both[axis] = value;
        std::invoke(set, node, both);
    };
    return Change(target, getAxis, setAxis, to, pace, ease);
}

// Out and back, on alternate sides and less far each time.
float Swing(float progress, float swings, float elasticity) {
    // With 4 swings, an elasticity of 0.5 and a progress of 0.375, the index is 1, the side -0.5,
    // the fade 0.75 and the sine 1, which gives -0.375.
    const float index = std::floor(progress * swings);
    const float side = std::fmod(index, 2.0f) == 0 ? 1 : -elasticity;
    // At a progress of 1 the index equals the number of swings, so the fade is zero and the node
    // ends at its rest.
    return side * (1 - index / swings) * std::sin((progress * swings - index) * std::numbers::pi_v<float>);
}

Tween Vibrate(Node& node, auto get, auto set, glm::vec2 reach, float seconds, float vibrato,
              float elasticity) {
    // A whole number, so that the last swing is finished when the time is up, and at least 2, so
    // that there is a swing back. A vibrato of 10 over 0.25 seconds gives 2.5, rounded to 3.
    const float swings = std::max(2.0f, std::round(vibrato * seconds));
    const auto begin = [=, &node] {
        // The rest is read once and the offset is added to it at every step, so offsets never pile
        // up.
        return Tween::Motion{[=, &node, rest = std::invoke(get, node)](float progress) {
            std::invoke(set, node, rest + reach * Swing(progress, swings, elasticity));
        }};
    };
    return {node, begin, seconds, Ease::Linear};
}

// Has a single signature, so it can be passed as a setter, which the bare name of an overloaded
// method could not.
void SetScale(Node& node, glm::vec2 scale) {
    node.SetScale(scale);
}

float Alpha(const Drawable& drawable) {
    return drawable.GetColor().a;
}

}  // namespace

Tween MoveTo(Node& node, glm::vec2 position, Pace pace, Ease ease) {
    return Change(node, &Node::Position, &Node::SetPosition, position, pace, ease);
}

Tween MoveXTo(Node& node, float x, Pace pace, Ease ease) {
    return ChangeAxis(node, &Node::Position, &Node::SetPosition, X, x, pace, ease);
}

Tween MoveYTo(Node& node, float y, Pace pace, Ease ease) {
    return ChangeAxis(node, &Node::Position, &Node::SetPosition, Y, y, pace, ease);
}

Tween MoveBy(Node& node, glm::vec2 offset, Pace pace, Ease ease) {
    return ChangeBy(node, &Node::Position, &Node::SetPosition, offset, pace, ease);
}

Tween LocalMoveTo(Node& node, glm::vec2 position, Pace pace, Ease ease) {
    return Change(node, &Node::LocalPosition, &Node::SetLocalPosition, position, pace, ease);
}

Tween LocalMoveXTo(Node& node, float x, Pace pace, Ease ease) {
    return ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, X, x, pace, ease);
}

Tween LocalMoveYTo(Node& node, float y, Pace pace, Ease ease) {
    return ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, Y, y, pace, ease);
}

Tween AnchoredMoveTo(Node& node, glm::vec2 position, Pace pace, Ease ease) {
    return Change(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, pace, ease);
}

Tween AnchoredMoveXTo(Node& node, float x, Pace pace, Ease ease) {
    return ChangeAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, X, x, pace, ease);
}

Tween AnchoredMoveYTo(Node& node, float y, Pace pace, Ease ease) {
    return ChangeAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, Y, y, pace, ease);
}

Tween AnchorMinTo(Node& node, glm::vec2 anchor, Pace pace, Ease ease) {
    return Change(node, &Node::AnchorMin, &Node::SetAnchorMin, anchor, pace, ease);
}

Tween AnchorMaxTo(Node& node, glm::vec2 anchor, Pace pace, Ease ease) {
    return Change(node, &Node::AnchorMax, &Node::SetAnchorMax, anchor, pace, ease);
}

Tween SizeTo(Node& node, glm::vec2 size, Pace pace, Ease ease) {
    return Change(node, &Node::Size, &Node::SetSize, size, pace, ease);
}

Tween ScaleTo(Node& node, glm::vec2 scale, Pace pace, Ease ease) {
    return Change(node, &Node::Scale, SetScale, scale, pace, ease);
}

Tween ScaleTo(Node& node, float scale, Pace pace, Ease ease) {
    return ScaleTo(node, glm::vec2(scale), pace, ease);
}

Tween ScaleXTo(Node& node, float x, Pace pace, Ease ease) {
    return ChangeAxis(node, &Node::Scale, SetScale, X, x, pace, ease);
}

Tween ScaleYTo(Node& node, float y, Pace pace, Ease ease) {
    return ChangeAxis(node, &Node::Scale, SetScale, Y, y, pace, ease);
}

// Mixes the angles as plain numbers and does not look for the shorter way: from 350 to 10 it turns
// back through 340 degrees.
Tween RotateTo(Node& node, float degrees, Pace pace, Ease ease) {
    return Change(node, &Node::Rotation, &Node::SetRotation, degrees, pace, ease);
}

Tween RotateBy(Node& node, float degrees, Pace pace, Ease ease) {
    return ChangeBy(node, &Node::Rotation, &Node::SetRotation, degrees, pace, ease);
}

Tween FadeTo(Node& node, float opacity, Pace pace, Ease ease) {
    return Change(node, &Node::Opacity, &Node::SetOpacity, opacity, pace, ease);
}

Tween FadeTo(Drawable& drawable, float alpha, Pace pace, Ease ease) {
    return Change(drawable, Alpha, &Drawable::SetAlpha, alpha, pace, ease);
}

// Writes alpha along with the other channels, so it competes with a FadeTo on the same drawable.
Tween ColorTo(Drawable& drawable, Color color, Pace pace, Ease ease) {
    return Change(drawable, &Drawable::GetColor, &Drawable::SetColor, color, pace, ease);
}

// The start is given, not read. The target is not touched here; it only ties the tween to an
// owner.
Tween FloatTo(Owner& target, float from, float to, std::function<void(float)> set, Pace pace, Ease ease) {
    return {target, [=] { return Between(from, to, set); }, pace, ease};
}

Tween TypeIn(Text& text, Pace pace, Ease ease) {
    const auto begin = [&text] {
        // Counted once, at the beginning. As it is also the distance, a pace of AtSpeed(30) types
        // 30 characters a second on average.
        const int count = text.CharacterCount();
        const auto show = [&text, count](float progress) {
            // Rounds down: of 10 characters, a progress of 0.35 shows 3. From 1 on, the limit is
            // lifted instead of being set to the count.
            text.SetVisibleCharacters(progress < 1 ? std::optional(static_cast<int>(progress * count))
                                                   : std::nullopt);
        };
        // Hides the text as soon as the tween begins, before any progress is shown.
        show(0);
        return Tween::Motion{show, static_cast<float>(count)};
    };
    return {text, begin, pace, ease};
}

Tween MoveAlong(Node& node, std::vector<glm::vec2> points, Pace pace, Ease ease) {
    const auto begin = [&node, points = std::move(points)] {
        // Measured from where the node stands at the beginning, not when the tween was made.
        // Spline::At holds a progress outside 0 to 1 to the ends, so an ease that overshoots does
        // not leave the curve.
        const Spline path(node.Position(), points);
        return Tween::Motion{[&node, path](float progress) { node.SetPosition(path.At(progress)); },
                             path.Length()};
    };
    return {node, begin, pace, ease};
}

Tween Punch(Node& node, glm::vec2 localOffset, float seconds, float vibrato, float elasticity) {
    return Vibrate(node, &Node::LocalPosition, &Node::SetLocalPosition, localOffset, seconds, vibrato,
                   elasticity);
}

// The axes go opposite ways: from a scale of 1, a strength of 0.2 peaks first at 1.2 by 0.8. With
// an elasticity of 1, swings to either side differ only by the fade.
Tween ShakeScale(Node& node, float strength, float seconds, float vibrato) {
    return Vibrate(node, &Node::Scale, SetScale, {strength, -strength}, seconds, vibrato, 1);
}

}  // namespace Quillmere
