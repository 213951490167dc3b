/*
 * Brings a tween and its nested members to any point in time, forwards or backwards. Seek turns
 * the time into a round and a fraction, Show eases the fraction and passes the resulting time to
 * the members, and Rewind puts back the start. Callbacks may stop the run or lose the target, so
 * CanGoOn is asked again between steps.
 */
#include "engine/tween/Playhead.h"

#include "engine/tween/TweenRun.h"

namespace Quillmere {
namespace {

// Sixty steps of a sixtieth must make a second, whichever way the floats round.
constexpr double TOLERANCE = 1e-4;
// Keeps an endless loop of next to nothing from going round for ever within one frame.
constexpr double SHORTEST_ENDLESS_ROUND = 1.0 / 60;

}  // namespace

Playhead::Playhead(const Tween& tween, TweenRun& run)
    : _tween(tween), _run(run), _rounds(tween._rounds), _roundSeconds(tween._pace.amount) {
    _members.reserve(tween._members.size());
    // Members hold references into the tween, which must outlive the playhead.
    for (const Tween& member : tween._members) _members.emplace_back(member, run);
}

void Playhead::Seek(double time) {
    time -= _tween._delay;
    if (time < -TOLERANCE) return Rewind();
    if (!CanGoOn()) return;
    Begin();

    // A tween with rounds of no length is at its end at once, so the division below never meets a
    // zero.
    const bool isAtEnd = _rounds && time + TOLERANCE >= _roundSeconds * static_cast<double>(*_rounds);
    // A finished tween stays finished, and does not announce its completion again unless it has
    // gone back in between.
    if (isAtEnd && _phase == Phase::After) return;
    _phase = isAtEnd ? Phase::After : Phase::Within;

    const double position = isAtEnd ? static_cast<double>(*_rounds) : std::max(time, 0.0) / _roundSeconds;
    // With 3 rounds of 2 seconds, time 3 gives position 1.5: round 1, fraction 0.5. At the end
    // position is 3, and taking 1 off shows round 2 at fraction 1 rather than a fourth round at 0.
    const std::int64_t round = static_cast<std::int64_t>(position) - (isAtEnd ? 1 : 0);
    for (; _round < round && CanGoOn(); ++_round) {
        // Rounds that were skipped over are still played to their end, so their members' callbacks
        // are not lost.
        Show(1);
        if (!_tween._isYoyo) RewindMembers();
    }
    _round = round;
    Show(position - static_cast<double>(round));
    if (isAtEnd && CanGoOn()) _run.Announce(_tween, _tween._onComplete);
}

void Playhead::SeekEnd() {
    // Without a count there is no end to reach, and the infinite time would get into the division
    // in Seek.
    if (!_rounds) _rounds = _round + 1;
    Seek(std::numeric_limits<double>::infinity());
}

bool Playhead::Moves(const Owner& target) const {
    return (_tween._target && _tween._target->Get() == &target) ||
           std::ranges::any_of(_members, [&](const Playhead& member) { return member.Moves(target); });
}

void Playhead::Begin() {
    // Runs once only, so later rounds and rewinds keep the start value that was read first.
    if (_motion) return;
    _motion = _tween._begin ? _tween._begin() : Tween::Motion();
    const Pace pace = _tween._pace;
    // At a speed, the length follows from the distance: 10 units at 4 a second take 2.5 seconds.
    if (pace.isSpeed) _roundSeconds = pace.amount > 0 ? _motion->distance / pace.amount : 0;
    if (!_rounds) _roundSeconds = std::max(_roundSeconds, SHORTEST_ENDLESS_ROUND);
}

void Playhead::Show(double fraction) {
    if (!CanGoOn()) return;
    if (_tween._isYoyo && _round % 2 == 1) fraction = 1 - fraction;
    const float progress = Evaluate(_tween._ease, static_cast<float>(fraction), _tween._overshoot);
    if (_motion->show) _motion->show(progress);

    // Backwards the members go in reverse, so that the earliest has the last word on what they share.
    const double time = std::clamp(progress, 0.0f, 1.0f) * _roundSeconds;
    if (time >= std::exchange(_memberTime, time)) {
        for (Playhead& member : _members) member.Seek(time);
    } else {
        std::for_each(_members.rbegin(), _members.rend(), [&](Playhead& member) { member.Seek(time); });
    }
}

void Playhead::Rewind() {
    // Any other phase means Begin has run, so _motion is set below.
    if (std::exchange(_phase, Phase::Before) == Phase::Before) return;
    _round = 0;
    if (_motion->show && CanGoOn()) _motion->show(0);
    RewindMembers();
}

void Playhead::RewindMembers() {
    _memberTime = 0;
    std::for_each(_members.rbegin(), _members.rend(), std::mem_fn(&Playhead::Rewind));
}

bool Playhead::CanGoOn() const {
    return _run.IsActive() && !HasLostTarget();
}

}  // namespace Quillmere
