#include "engine/animation/Clip.h"

namespace Quillmere {

PartPose Mix(const PartPose& from, const PartPose& to, float fraction) {
    return {
        .x = std::lerp(from.x, to.x, fraction),
        .y = std::lerp(from.y, to.y, fraction),
        .rotation = from.rotation + std::remainder(to.rotation - from.rotation, 360.0f) * fraction,
        .scaleX = std::lerp(from.scaleX, to.scaleX, fraction),
        .scaleY = std::lerp(from.scaleY, to.scaleY, fraction),
        .opacity = std::lerp(from.opacity, to.opacity, fraction),
        .sprite = fraction < 0.5f ? from.sprite : to.sprite,
    };
}

void Track::Apply(double clipTime, PartPose& pose) const {
    // The instant between two periods counts to the first, so a clip that has played once holds its last
    // keys.
    constexpr double INSTANT = 1e-5;
    double wrapped = clipTime - shift;
    if (wrapped < 0 || wrapped > period) wrapped -= std::floor((wrapped - INSTANT) / period) * period;
    const float time = std::clamp(static_cast<float>(wrapped), keys.front().time, keys.back().time);

    const std::size_t key = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin() - 1;
    if (channel) {
        pose.*channel = ValueAfter(key, time);
    } else {
        pose.sprite = keys[key].sprite;
    }
}

float Track::ValueAfter(std::size_t key, float time) const {
    const Key& from = keys[key];
    if (blend == Blend::Step || key + 1 == keys.size()) return from.value;

    const Key& to = keys[key + 1];
    const float span = to.time - from.time;
    const float fraction = (time - from.time) / span;
    if (blend == Blend::Linear) return std::lerp(from.value, to.value, fraction);

    const float lean = SlopeAt(key) * (1 - fraction) - SlopeAt(key + 1) * fraction;
    return std::lerp(from.value, to.value, glm::smoothstep(0.0f, 1.0f, fraction)) +
           lean * span * fraction * (1 - fraction);
}

// A smooth track rests where it turns round and glides through its other keys, so it never overshoots one.
// It rests at its ends too, unless they meet in a loop.
float Track::SlopeAt(std::size_t key) const {
    const std::size_t last = keys.size() - 1;
    const bool isLoop = keys[0].value == keys[last].value && keys[0].time == 0 && keys[last].time == period;
    if ((key == 0 || key == last) && !isLoop) return 0;

    const auto slopeAfter = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    const float before = slopeAfter((key + last - 1) % last);
    const float after = slopeAfter(key % last);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Quillmere
