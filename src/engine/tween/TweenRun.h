#pragma once

#include "engine/base/Log.h"
#include "engine/tween/Playhead.h"

namespace Quillmere {

// One tween being played. Its callbacks may kill or complete it in the middle of a step.
class TweenRun {
public:
    TweenRun(Owner& owner, Tween tween, Log& log);
    TweenRun(const TweenRun&) = delete;
    TweenRun& operator=(const TweenRun&) = delete;

    bool IsActive() const { return !_isOver && _owner && !_playhead.HasLostTarget(); }
    bool Moves(const Owner& target) const { return _playhead.Moves(target); }

    void Advance(float seconds);
    void Complete();
    void Kill() { _isOver = true; }

    // Tells that the tween, or one of its members, has reached its end.
    void Announce(const Tween& ended, const std::function<void()>& onComplete);

private:
    void Step();

    Handle<Owner> _owner;
    Log& _log;
    Tween _tween;
    Playhead _playhead;
    double _time = 0;
    bool _isStepping = false;
    bool _isCompleting = false;
    bool _isOver = false;
};

}  // namespace Quillmere
