#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"

namespace Quillmere {

class TweenRun;

// How far one tween of a run has got, and likewise each of its members.
class Playhead {
public:
    Playhead(const Tween& tween, TweenRun& run);

    // Goes to a time that includes the delay, by way of every round and callback that lies before it.
    void Seek(double time);
    // An endless tween ends with its present round.
    void SeekEnd();

    bool HasLostTarget() const { return _tween._target && !*_tween._target; }
    bool Moves(const Owner& target) const;

private:
    void Begin();
    void Show(double fraction);
    void Rewind();
    void RewindMembers();
    bool CanGoOn() const;

    const Tween& _tween;
    TweenRun& _run;
    std::vector<Playhead> _members;
    std::optional<Tween::Motion> _motion;
    std::optional<std::int64_t> _rounds;
    double _roundSeconds;
    std::int64_t _round = 0;
    double _memberTime = 0;
    enum class Phase { Before, Within, After } _phase = Phase::Before;
};

}  // namespace Quillmere
