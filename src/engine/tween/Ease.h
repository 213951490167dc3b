#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

// Penner's easing curves. Evaluate relies on the order: each family's In, Out and InOut together.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// Carries a Back curve a tenth of the way past its end.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// The progress at a fraction of the time: exactly 0 at the start and 1 at the end. Only Back overshoots
// by a chosen amount.
float Evaluate(Ease ease, float time, float overshoot = DEFAULT_OVERSHOOT);

}  // namespace Quillmere
