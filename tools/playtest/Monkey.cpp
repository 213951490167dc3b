/*
 * Turns seeded random draws into short scripts of touches, waits, absences and clock jumps.
 * NextMove draws a kind of move by weight, takes its points from Something or Anywhere, and
 * returns script lines without touching the game itself. Both points and timings come from the one
 * _random, so adding or dropping a draw shifts the moves that follow for the same seed. Sight
 * steers the points too, so a seed repeats its moves only against the same game state.
 */
#include "Monkey.h"

namespace Quillmere {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int DRAG_STEPS = 8;
constexpr double HOUR = 3600;

std::string At(glm::vec2 point) {
    return fmt::format("at:{},{}", std::lround(point.x), std::lround(point.y));
}

std::string Frames(int count) {
    return fmt::format("wait {:.4f}", count * FRAME);
}

// The moves and how often each comes, out of their sum.
enum class Move { Tap, TapAnywhere, DoubleTap, Drag, TwoFingers, Pinch, Wait, Away, Relaunch, Clock };
constexpr std::array<std::pair<Move, int>, 10> WEIGHTS = {{
    {Move::Tap, 400},
    {Move::TapAnywhere, 120},
    {Move::DoubleTap, 80},
    {Move::Drag, 100},
    {Move::TwoFingers, 60},
    {Move::Pinch, 20},
    {Move::Wait, 150},
    {Move::Away, 30},
    {Move::Relaunch, 10},
    {Move::Clock, 30},
}};

}  // namespace

glm::vec2 Monkey::Anywhere(const Rect& screen) {
    return screen.At({_random.Value(), _random.Value()});
}

glm::vec2 Monkey::Something(const Sight& sight, const Rect& screen) {
    const std::vector<Sight::Target> targets = sight.Targets();
    if (targets.empty()) return Anywhere(screen);
    // Targets that are not enabled are picked as well, and one off the screen gives way to a
    // random point.
    const glm::vec2 point = _random.Pick(targets).point;
    return screen.Contains(point) ? point : Anywhere(screen);
}

std::vector<std::string> Monkey::NextMove(const Sight& sight, const Rect& screen) {
    int total = 0;
    for (const auto& [move, weight] : WEIGHTS) total += weight;
    // Weights come off the roll until it drops below zero: 450 - 400 = 50, then 50 - 120 = -70
    // picks TapAnywhere.
    int roll = _random.Range(0, total);
    Move move = Move::Wait;
    for (const auto& [candidate, weight] : WEIGHTS) {
        if ((roll -= weight) < 0) {
            move = candidate;
            break;
        }
    }

    switch (move) {
        case Move::Tap: return {"tap " + At(Something(sight, screen))};
        case Move::TapAnywhere: return {"tap " + At(Anywhere(screen))};
        case Move::DoubleTap: {
            // Drawn once, since a second draw could put the second tap on another target.
            const std::string point = At(Something(sight, screen));
            return {"down 0 " + point, Frames(1), "up 0", Frames(_random.Range(1, 12)),
                    "down 0 " + point, Frames(1), "up 0", Frames(3)};
        }
        case Move::Drag: return {"drag " + At(Something(sight, screen)) + " " + At(Anywhere(screen))};
        case Move::TwoFingers:
        case Move::Pinch: {
            // A pinch moves the fingers apart or together; a two-finger drag moves them anyhow.
            const glm::vec2 first = Anywhere(screen);
            const glm::vec2 second = Anywhere(screen);
            // Each finger crosses 40 percent of the gap, leaving a fifth: x of 100 and 600 end at
            // 300 and 400.
            const glm::vec2 firstEnd = move == Move::Pinch ? glm::mix(first, second, 0.4f) : Anywhere(screen);
            const glm::vec2 secondEnd =
                move == Move::Pinch ? glm::mix(second, first, 0.4f) : Anywhere(screen);
            std::vector<std::string> lines = {"down 0 " + At(first), Frames(_random.Range(0, 3)),
                                              "down 1 " + At(second)};
            for (int step = 1; step <= DRAG_STEPS; ++step) {
                // Without the cast, integer division would give 0 until the last step. Step 8
                // gives 1, exactly the end point.
                const float along = static_cast<float>(step) / DRAG_STEPS;
                lines.push_back(Frames(1));
                lines.push_back("move 0 " + At(glm::mix(first, firstEnd, along)));
                lines.push_back("move 1 " + At(glm::mix(second, secondEnd, along)));
            }
            lines.push_back(Frames(1));
            // One draw settles both lines below, so each finger is lifted once.
            const bool firstLiftsFirst = _random.Value() < 0.5f;
            lines.push_back(firstLiftsFirst ? "up 0" : "up 1");
            lines.push_back(Frames(_random.Range(0, 3)));
            lines.push_back(firstLiftsFirst ? "up 1" : "up 0");
            lines.push_back(Frames(3));
            return lines;
        }
        case Move::Wait: return {fmt::format("wait {:.2f}", _random.Between(0.1f, 5.0f))};
        case Move::Away:
            // Multiplying two draws favours short absences: 0.5 * 14400 gives 7200 seconds out of
            // a possible 28800.
            return {
                fmt::format("away {}", std::lround(_random.Between(0, 1) * _random.Between(0, 8 * HOUR)))};
        case Move::Relaunch:
            return {fmt::format("relaunch {}",
                                std::lround(_random.Between(0, 1) * _random.Between(0, 24 * HOUR)))};
        case Move::Clock: {
            const double span = _random.Between(0, 1) * _random.Between(0, 48 * HOUR);
            return {fmt::format("clock {}", std::lround(_random.Value() < 0.5f ? -span : span)), Frames(2)};
        }
    }
    return {};
}

}  // namespace Quillmere
