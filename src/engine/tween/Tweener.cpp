/*
 * Keeps the list of runs, advances them once a tick and then drops those that have ended.
 */
#include "engine/tween/Tweener.h"

#include "engine/tween/TweenRun.h"

namespace Quillmere {

TweenHandle Tweener::Play(Owner& owner, Tween tween) {
    return TweenHandle(_runs.emplace_back(std::make_shared<TweenRun>(owner, std::move(tween), _log)));
}

void Tweener::Kill(const Owner& target) {
    for (const auto& run : RunsOn(target)) run->Kill();
}

// Works on a list of its own, as the callbacks this sets off may play more tweens and so change
// _runs.
void Tweener::Complete(const Owner& target) {
    for (const auto& run : RunsOn(target)) run->Complete();
}

void Tweener::Tick(float seconds) {
    // A copy: a callback may play more tweens, and so may a guard that dies with one.
    const Runs runs = _runs;
    for (const auto& run : runs) run->Advance(seconds);
    std::erase_if(_runs, [](const auto& run) { return !run->IsActive(); });
}

void Tweener::KillAll() {
    // Letting go of a run may play another tween, so this repeats until none is left.
    while (!_runs.empty()) {
        for (const auto& run : std::exchange(_runs, {})) run->Kill();
    }
}

Tweener::Runs Tweener::RunsOn(const Owner& target) const {
    Runs found;
    std::ranges::copy_if(_runs, std::back_inserter(found),
                         [&](const auto& run) { return run->Moves(target); });
    return found;
}

}  // namespace Quillmere
