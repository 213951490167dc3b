#pragma once

#include "engine/tween/Tween.h"

namespace Quillmere {

// Tweens and callbacks on one timeline. Each member reads its start value when it first begins, and one
// whose target has gone is passed over.
class [[nodiscard]] Sequence final : public Tween {
public:
    Sequence() = default;

    // After everything so far.
    Sequence& Append(Tween tween);
    Sequence& Interval(float seconds);
    Sequence& Call(std::function<void()> callback);
    // Together with what was last appended.
    Sequence& Join(Tween tween);
    // At a time, in seconds from the start.
    Sequence& Insert(float time, Tween tween);
    Sequence& CallAt(float time, std::function<void()> callback);
};

Tween DelayedCall(float seconds, std::function<void()> callback);

}  // namespace Quillmere
