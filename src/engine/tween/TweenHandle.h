#pragma once

#include <memory>

#include "engine/base/Routine.h"

namespace Quillmere {

class TweenRun;

// Refers to a played tween, and is harmless once that has ended. Awaiting it waits for the end, of any kind.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}

    bool IsActive() const;
    // Leaves everything as it stands.
    void Kill();
    // Jumps to the end, by way of the remaining callbacks. An endless tween ends with its present round.
    void Complete();

    Wait operator co_await() const;

private:
    std::weak_ptr<TweenRun> _run;
};

}  // namespace Quillmere
