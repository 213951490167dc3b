/*
 * Maps a fraction of time to progress along a chosen curve. Only the In form of each family is
 * written out; Out is that curve turned about, and InOut joins a half-size In to its mirror image.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Quillmere {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

float BounceOut(float time) {
    const auto arc = [x = time * 2.75f](float middle, float lowest) {
        return (x - middle) * (x - middle) + lowest;
    };
    // Each arc is a parabola that meets the next at height 1, at x = 1, 2 and 2.5, so the lowest
    // one is the arc in force.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

float EaseIn(Family family, float time, float overshoot, float period) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(time * PI / 2);
        case Family::Quad: return time * time;
        case Family::Cubic: return std::pow(time, 3.0f);
        case Family::Quart: return std::pow(time, 4.0f);
        case Family::Quint: return std::pow(time, 5.0f);
        case Family::Expo: return std::exp2(10 * (time - 1));
        case Family::Circ: return 1 - std::sqrt(1 - time * time);
        case Family::Elastic: return std::exp2(10 * (time - 1)) * std::cos((time - 1) * 2 * PI / period);
        case Family::Back: return time * time * ((overshoot + 1) * time - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - time);
    }
    return time;
}

}  // namespace

float Evaluate(Ease ease, float time, float overshoot) {
    // Fixes both ends exactly, where a formula may miss: Expo would start at 2^-10 instead of 0.
    // Linear must also leave here, as its index below would be -1.
    if (time <= 0 || time >= 1 || ease == Ease::Linear) return std::clamp(time, 0.0f, 1.0f);

    // OutQuad is 4 places after InSine: 4 / 3 = 1 is Quad and 4 % 3 = 1 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const auto form = static_cast<Form>(index % 3);
    if (form == Form::In) return EaseIn(family, time, overshoot, 0.3f);
    if (form == Form::Out) return 1 - EaseIn(family, 1 - time, overshoot, 0.3f);

    // Each half is half as tall, so it swings wider to look the same.
    const float half = EaseIn(family, 2 * std::min(time, 1 - time), overshoot * 1.525f, 0.45f) / 2;
    return time < 0.5f ? half : 1 - half;
}

}  // namespace Quillmere
