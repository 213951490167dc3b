#pragma once

#include "engine/render/Drawable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

// The tweens there are, and all that a view includes to play them:
//
//     co_await Play(MoveTo(node, point, 1.0f));
//     _pulse = Play(Sequence().Append(ScaleTo(node, 1.2f, 0.35f, Ease::OutSine)).Interval(0.5f).Yoyo());
namespace Quillmere {

class Text;

// In the world, or in screen pixels under a canvas.
Tween MoveTo(Node& node, glm::vec2 position, Pace pace, Ease ease = DEFAULT_EASE);
Tween MoveXTo(Node& node, float x, Pace pace, Ease ease = DEFAULT_EASE);
Tween MoveYTo(Node& node, float y, Pace pace, Ease ease = DEFAULT_EASE);
Tween MoveBy(Node& node, glm::vec2 offset, Pace pace, Ease ease = DEFAULT_EASE);

Tween LocalMoveTo(Node& node, glm::vec2 position, Pace pace, Ease ease = DEFAULT_EASE);
Tween LocalMoveXTo(Node& node, float x, Pace pace, Ease ease = DEFAULT_EASE);
Tween LocalMoveYTo(Node& node, float y, Pace pace, Ease ease = DEFAULT_EASE);

Tween AnchoredMoveTo(Node& node, glm::vec2 position, Pace pace, Ease ease = DEFAULT_EASE);
Tween AnchoredMoveXTo(Node& node, float x, Pace pace, Ease ease = DEFAULT_EASE);
Tween AnchoredMoveYTo(Node& node, float y, Pace pace, Ease ease = DEFAULT_EASE);
Tween AnchorMinTo(Node& node, glm::vec2 anchor, Pace pace, Ease ease = DEFAULT_EASE);
Tween AnchorMaxTo(Node& node, glm::vec2 anchor, Pace pace, Ease ease = DEFAULT_EASE);
Tween SizeTo(Node& node, glm::vec2 size, Pace pace, Ease ease = DEFAULT_EASE);

Tween ScaleTo(Node& node, glm::vec2 scale, Pace pace, Ease ease = DEFAULT_EASE);
Tween ScaleTo(Node& node, float scale, Pace pace, Ease ease = DEFAULT_EASE);
Tween ScaleXTo(Node& node, float x, Pace pace, Ease ease = DEFAULT_EASE);
Tween ScaleYTo(Node& node, float y, Pace pace, Ease ease = DEFAULT_EASE);

Tween RotateTo(Node& node, float degrees, Pace pace, Ease ease = DEFAULT_EASE);
Tween RotateBy(Node& node, float degrees, Pace pace, Ease ease = DEFAULT_EASE);

Tween FadeTo(Node& node, float opacity, Pace pace, Ease ease = DEFAULT_EASE);
Tween FadeTo(Drawable& drawable, float alpha, Pace pace, Ease ease = DEFAULT_EASE);
Tween ColorTo(Drawable& drawable, Color color, Pace pace, Ease ease = DEFAULT_EASE);

// Any number, such as a fill amount or a count of letters.
Tween FloatTo(Owner& target, float from, float to, std::function<void(float)> set, Pace pace,
              Ease ease = DEFAULT_EASE);

// Types a text in, one character after another, where each will stay. Markup does not count.
Tween TypeIn(Text& text, Pace pace, Ease ease = Ease::Linear);

// On a smooth curve from where the node stands through these world points.
Tween MoveAlong(Node& node, std::vector<glm::vec2> points, Pace pace, Ease ease = DEFAULT_EASE);

// Both end where they began. The vibrato is in swings a second; the elasticity, from 0 to 1, is how far
// the node swings back past its rest.
Tween Punch(Node& node, glm::vec2 localOffset, float seconds, float vibrato, float elasticity);
Tween ShakeScale(Node& node, float strength, float seconds, float vibrato);

}  // namespace Quillmere
