#pragma once

#include "engine/platform/Graphics.h"

namespace Quillmere {

// A frame's draw calls, held until the frame ends, and how much of its start it shares with the frames
// before.
//
// Most of a frame that nothing moves in is drawn first: the backdrop, the ground, what stands still on it. A
// device can draw that steady start once on a canvas of its own and begin each later frame by copying it,
// which costs one unblended screen, then draw only the rest.
class SteadyStart {
public:
    struct Call {
        TextureID texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<Rect> clip;
    };

    // A start, and a place in a frame, is a count of triangles, the calls' one after the other.
    struct Plan {
        // The start up to `from` is drawn on the canvas first, over the clear colour; the canvas is kept.
        bool drawsStart = false;
        // The screen begins as a copy of the canvas, where it would begin cleared.
        bool copiesStart = false;
        // Where drawing on the screen begins, after the copy.
        std::size_t from = 0;
    };

    // Frames whose starts must agree before one is kept, and before a kept one grows.
    static constexpr int FRAMES_TO_KEEP = 3;
    static constexpr int FRAMES_TO_GROW = 60;
    // A start is worth keeping only where it covers more than the copy of one screen costs.
    static constexpr float SCREENS_WORTH_KEEPING = 1.5f;

    void Begin(Color clear, glm::ivec2 size);
    void Add(TextureID texture, std::span<const Vertex> vertices, std::span<const int> indices,
             const std::optional<Rect>& clip);
    // Compares the frame with the one before and says how to draw it. Its calls stay readable until the next
    // Begin.
    Plan End();
    const std::vector<Call>& Calls() const { return _calls; }
    Color ClearColor() const { return _clear; }

    // What the canvas holds may no longer be what its calls would draw, since a texture changed or went: it
    // is drawn again once a start holds steady again.
    void Forget();

private:
    std::size_t Shared() const;
    float ScreensCovered(std::size_t end) const;

    Color _clear{};
    glm::ivec2 _size{};
    std::vector<Call> _calls;
    std::vector<Call> _before;         // the last frame ended, to compare with
    bool _isOpen = false;              // begun and not ended
    bool _isComparable = false;        // whether `_before` was drawn with this frame's clear colour and size
    std::optional<std::size_t> _kept;  // the start that the canvas holds
    int _steadyFrames = 0;             // ended frames in a row that shared more than the kept start
    std::size_t _steady = 0;           // the least that they shared
};

}  // namespace Quillmere
