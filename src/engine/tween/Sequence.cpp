/*
 * Builds a timeline by placing each tween at a start time. Pauses and callbacks are empty
 * sequences with a delay, so they need no kind of member of their own.
 */
#include "engine/tween/Sequence.h"

namespace Quillmere {

Sequence& Sequence::Append(Tween tween) {
    // If 2 seconds are filled so far, this tween starts at 2, and so does every Join until the
    // next Append. Insert leaves that mark alone.
    _lastAppendTime = RoundSeconds();
    return Join(std::move(tween));
}

Sequence& Sequence::Interval(float seconds) {
    return Append(Sequence().Delay(seconds));
}

Sequence& Sequence::Call(std::function<void()> callback) {
    return Append(DelayedCall(0, std::move(callback)));
}

Sequence& Sequence::Join(Tween tween) {
    return Insert(_lastAppendTime, std::move(tween));
}

Sequence& Sequence::Insert(float time, Tween tween) {
    AddMember(time, std::move(tween));
    return *this;
}

Sequence& Sequence::CallAt(float time, std::function<void()> callback) {
    return Insert(time, DelayedCall(0, std::move(callback)));
}

Tween DelayedCall(float seconds, std::function<void()> callback) {
    return Sequence().Delay(seconds).OnComplete(std::move(callback));
}

}  // namespace Quillmere
