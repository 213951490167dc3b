#pragma once

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace Quillmere {

// Plays tweens, each for as long as its owner and its target live, in the order they were started.
class Tweener {
public:
    explicit Tweener(Log& log) : _log(log) {}

    // Nothing happens inside the call: the tween begins with the next tick.
    TweenHandle Play(Owner& owner, Tween tween);

    // Both take in the whole of any sequence that has a member on the target.
    void Kill(const Owner& target);
    void Complete(const Owner& target);

    void Tick(float seconds);
    void KillAll();

private:
    using Runs = std::vector<std::shared_ptr<TweenRun>>;

    Runs RunsOn(const Owner& target) const;

    Log& _log;
    Runs _runs;
};

}  // namespace Quillmere
