#include "engine/tween/TweenRun.h"

namespace Quillmere {

TweenRun::TweenRun(Owner& owner, Tween tween, Log& log)
    : _owner(&owner), _log(log), _tween(std::move(tween)), _playhead(_tween, *this) {}

void TweenRun::Advance(float seconds) {
    _time += seconds;
    Step();
}

void TweenRun::Complete() {
    _isCompleting = true;
    Step();
}

void TweenRun::Announce(const Tween& ended, const std::function<void()>& onComplete) {
    if (&ended == &_tween) Kill();
    if (onComplete) _log.Catching(onComplete);
}

void TweenRun::Step() {
    if (_isStepping || !IsActive()) return;
    _isStepping = true;
    const bool isSound = _log.Catching([this] {
        if (!_isCompleting) _playhead.Seek(_time);
        // A callback may have asked for this just now.
        if (_isCompleting) _playhead.SeekEnd();
    });
    _isStepping = false;
    // A setter that throws would do so in every frame.
    if (!isSound) Kill();
}

}  // namespace Quillmere
