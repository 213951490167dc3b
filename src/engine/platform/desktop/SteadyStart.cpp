/*
 * Measures how many triangles at the start of a frame match the frame before, and decides when
 * that start is worth keeping on a canvas. Each frame goes through Begin, an Add for each draw
 * call, then End, whose plan says whether to draw the canvas, whether to copy it, and from which
 * triangle to draw the rest. Starts are counted in triangles across all calls, not in calls.
 */
#include "engine/platform/desktop/SteadyStart.h"

#include <algorithm>

namespace Quillmere {
namespace {

bool IsSame(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

// The part of a triangle within a rectangle, taking the part of its bounds within it.
float CoveredArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Rect& within) {
    const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    const glm::vec2 size = bounds.Size();
    if (size.x <= 0 || size.y <= 0) return 0;
    const glm::vec2 inside = bounds.Intersection(within).Size();
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    // An estimate: a right triangle with legs of 10 has area 50, and a rectangle over the left
    // half of its bounds counts 25, though 37.5 lies there.
    return area * inside.x * inside.y / (size.x * size.y);
}

}  // namespace

void SteadyStart::Begin(Color clear, glm::ivec2 size) {
    // A frame that was begun but never ended may have differed from its last in what the canvas holds.
    _isComparable = !_isOpen && clear == _clear && size == _size;
    if (_isOpen) Forget();
    _isOpen = true;
    _clear = clear;
    _size = size;
    std::swap(_before, _calls);
    _calls.clear();
}

void SteadyStart::Add(TextureID texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const std::optional<Rect>& clip) {
    // Copied, because the calls are read again at End and compared with in the next frame.
    _calls.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, clip});
}

SteadyStart::Plan SteadyStart::End() {
    _isOpen = false;
    const std::size_t shared = Shared();
    // With 300 triangles kept and 200 shared, the canvas shows some that have changed. With
    // exactly 300 it stays good, but no run builds up.
    if (_kept && shared < *_kept) _kept.reset();
    // A run counts the frames that shared more than the canvas holds.
    if (shared <= _kept.value_or(0)) {
        _steadyFrames = 0;
    } else {
        // The least of the run is what all its frames have in common: 500, 450 and 480 give 450.
        _steady = _steadyFrames == 0 ? shared : std::min(_steady, shared);
        ++_steadyFrames;
    }

    Plan plan;
    const bool isDue = _steadyFrames >= (_kept ? FRAMES_TO_GROW : FRAMES_TO_KEEP);
    if (isDue) {
        // Too little to keep is measured again from the frames to come, which may share more.
        _steadyFrames = 0;
        // Where a longer start falls short, one kept earlier stays in use.
        if (ScreensCovered(_steady) > SCREENS_WORTH_KEEPING) {
            _kept = _steady;
            plan.drawsStart = true;
        }
    }
    if (_kept) {
        plan.copiesStart = true;
        plan.from = *_kept;
    }
    return plan;
}

void SteadyStart::Forget() {
    _kept.reset();
    _steadyFrames = 0;
}

// Stops at the first difference, as later triangles are drawn over earlier ones. If a call of 10
// triangles matches and the next differs in its fourth, 13 are shared.
std::size_t SteadyStart::Shared() const {
    if (!_isComparable) return 0;
    std::size_t shared = 0;
    for (std::size_t i = 0; i < std::min(_calls.size(), _before.size()); ++i) {
        const Call& now = _calls[i];
        const Call& was = _before[i];
        if (now.texture != was.texture || now.clip != was.clip) return shared;
        const std::size_t triangles = std::min(now.indices.size(), was.indices.size()) / 3;
        for (std::size_t triangle = 0; triangle < triangles; ++triangle, ++shared) {
            for (std::size_t corner = 3 * triangle; corner < 3 * triangle + 3; ++corner) {
                const auto index = [](const Call& call, std::size_t at) {
                    return static_cast<std::size_t>(call.indices[at]);
                };
                if (!IsSame(now.vertices.at(index(now, corner)), was.vertices.at(index(was, corner))))
                    return shared;
            }
        }
        // A call that grew from 6 triangles to 8 shares its first 6, but nothing after it keeps
        // its place in the count.
        if (now.indices.size() != was.indices.size()) return shared;
    }
    return shared;
}

float SteadyStart::ScreensCovered(std::size_t end) const {
    const Rect screen{{0, 0}, glm::vec2(_size)};
    if (screen.Size().x <= 0 || screen.Size().y <= 0) return 0;
    float covered = 0;
    for (const Call& call : _calls) {
        const Rect within = call.clip ? call.clip->Intersection(screen) : screen;
        // `end` counts down over the calls: 13 takes 10 from a call of 10, then 3 from the next,
        // then none.
        const std::size_t triangles = std::min(call.indices.size() / 3, end);
        end -= triangles;
        for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
            const auto corner = [&](std::size_t at) {
                return call.vertices.at(static_cast<std::size_t>(call.indices[3 * triangle + at])).position;
            };
            covered += CoveredArea(corner(0), corner(1), corner(2), within);
        }
    }
    // Overlapping triangles each count, so the result can exceed 1: it measures drawing work, not
    // the area hidden.
    return covered / (screen.Size().x * screen.Size().y);
}

}  // namespace Quillmere
