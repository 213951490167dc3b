/*
 * Locks the weak reference to the run in every query or command, so a run that is gone counts as
 * inactive and ignores commands.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenRun.h"

namespace Quillmere {

bool TweenHandle::IsActive() const {
    const auto run = _run.lock();
    return run && run->IsActive();
}

void TweenHandle::Kill() {
    if (const auto run = _run.lock()) run->Kill();
}

void TweenHandle::Complete() {
    if (const auto run = _run.lock()) run->Complete();
}

Wait TweenHandle::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace Quillmere
