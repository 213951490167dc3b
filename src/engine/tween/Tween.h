#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/tween/Ease.h"

namespace Quillmere {

// How long a tween takes: a plain number of seconds, or AtSpeed(...).
struct Pace {
    float amount;
    bool isSpeed = false;

    Pace(float seconds) : amount(seconds) {}
};

// Units per second, on average.
Pace AtSpeed(float speed);

// A change over time, as a value that does nothing until it is played. Tweens.h makes them.
class [[nodiscard]] Tween {
public:
    // The way from a target's present state to its goal.
    struct Motion {
        std::function<void(float progress)> show;
        float distance = 0;
    };

    // `begin` is called once, when the tween's turn has come and its delay is over.
    Tween(Owner& target, std::function<Motion()> begin, Pace pace, Ease ease);

    // Passes once, before the first round.
    Tween& Delay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& Overshoot(float overshoot);
    // Every round replays the first, from the same start values. Endless unless a count is given.
    Tween& Loop(std::optional<int> rounds = {});
    // Every second round runs backwards. A sequence calls back only on its way forwards.
    Tween& Yoyo(std::optional<int> rounds = {});
    // Not called for a tween that is killed, or whose owner or target has gone.
    Tween& OnComplete(std::function<void()> callback);

protected:
    Tween() = default;

    // Lengthens the round if the member ends after it.
    void AddMember(float start, Tween member);
    float RoundSeconds() const { return _pace.amount; }

    // Where a sequence joins its next member. It is kept here, not in Sequence, so that a sequence passed on
    // as a plain tween loses nothing.
    float _lastAppendTime = 0;

private:
    friend class Playhead;

    std::optional<Handle<Owner>> _target;
    std::function<Motion()> _begin;
    std::vector<Tween> _members;  // in the order they start; the delay of each counts from this round's start
    Pace _pace = 0;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    float _overshoot = DEFAULT_OVERSHOOT;
    std::optional<int> _rounds = 1;
    bool _isYoyo = false;
    std::function<void()> _onComplete;
};

}  // namespace Quillmere
