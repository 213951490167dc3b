#pragma once

#include "Sight.h"

namespace Quillmere {

// Makes random moves as a restless child would: taps on what can be touched and anywhere, double taps,
// drags with one finger and two, pinches, leaving and returning, relaunches and clock jumps either way.
// Each move is a few lines of script, so that the moves before a fault replay as a script of their own.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    std::vector<std::string> NextMove(const Sight& sight, const Rect& screen);

private:
    glm::vec2 Anywhere(const Rect& screen);
    // Something a finger can reach, or anywhere when there is nothing.
    glm::vec2 Something(const Sight& sight, const Rect& screen);

    SeededRandom _random;
};

}  // namespace Quillmere
