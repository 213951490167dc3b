/*
 * Collects the settings of a tween through chained setters that return the tween itself, and plays
 * nothing.
 */
#include "engine/tween/Tween.h"

namespace Quillmere {

Pace AtSpeed(float speed) {
    Pace pace(speed);
    pace.isSpeed = true;
    return pace;
}

Tween::Tween(Owner& target, std::function<Motion()> begin, Pace pace, Ease ease)
    : _target(&target), _begin(std::move(begin)), _pace(pace), _ease(ease) {
    _pace.amount = std::max(0.0f, pace.amount);
}

Tween& Tween::Delay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::Overshoot(float overshoot) {
    _overshoot = overshoot;
    return *this;
}

Tween& Tween::Loop(std::optional<int> rounds) {
    // Refuses zero and negative counts; an empty optional passes and means endless.
    if (rounds && *rounds < 1) throw ArgumentError("A tween cannot play {} times.", *rounds);
    _rounds = rounds;
    return *this;
}

Tween& Tween::Yoyo(std::optional<int> rounds) {
    _isYoyo = true;
    return Loop(rounds);
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Tween::AddMember(float start, Tween member) {
    if (member._pace.isSpeed || !member._rounds) {
        throw ArgumentError(
            "A sequence must know how long its members take: none is endless or goes by speed.");
    }
    // The member's own delay is added to its place. One with a delay of 0.5 and 3 rounds of 1
    // second, put at 2, starts at 2.5 and ends at 5.5.
    member._delay += std::max(0.0f, start);
    const float end = member._delay + member._pace.amount * static_cast<float>(*member._rounds);
    _pace.amount = std::max(_pace.amount, end);
    // The upper bound puts a member behind those with the same start, so ties keep the order in
    // which they were added.
    const auto place = std::ranges::upper_bound(_members, member._delay, {}, &Tween::_delay);
    _members.insert(place, std::move(member));
}

}  // namespace Quillmere
