#pragma once

#include "engine/render/Atlas.h"

namespace Quillmere {

// One frame's triangles, back to front, gathered into as few draw calls as their order allows.
//
// Shapes are given in a node's own units with its transform to the world (or to the screen, under a canvas).
// What lies outside the screen is dropped, and its picture is never read.
class DrawList {
public:
    struct Pen {
        const Font& font;
        float size;
        float outline;  // how far the letters' shapes are grown
        Color color;
    };

    explicit DrawList(Atlas& atlas) : _atlas(atlas) {}

    void Begin(glm::vec2 screenSize);
    // Applies to what is added from now on. The clip rectangle is in screen pixels.
    void SetView(const Affine& toScreen, const std::optional<Rect>& clip);

    // While the atlas takes its census, a drawable may name the pictures that it is about to show, so that
    // they are kept; what it draws or passes out of sight is kept already.
    bool IsTakingCensus() const { return _atlas.IsTakingCensus(); }
    void Keep(const Sprite& sprite) { _atlas.Passed(sprite); }

    // The part of a node's own space that can be seen.
    Rect VisibleRect(const Affine& toWorld) const;

    void AddSolid(const Affine& toWorld, const Rect& rect, Color color);
    // `part` is the fraction of the picture, and of the rectangle, that is drawn.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                   const Rect& part = {{0, 0}, {1, 1}});
    // Stretches only the picture's middle. Its rim is drawn at `rimScale` units per design pixel.
    void AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                   float rimScale = 1, const Rect& part = {{0, 0}, {1, 1}});

    // Both are round and smooth at any size.
    void AddDot(const Affine& toWorld, glm::vec2 centre, float diameter, Color color);
    void AddLine(const Affine& toWorld, std::span<const glm::vec2> points, float thickness, Color color);

    struct Letter {
        char32_t code;
        glm::vec2 position;  // on the baseline
    };
    void AddLetters(std::span<const Letter> letters, const Pen& pen, const Affine& toWorld);

    std::size_t DrawCalls() const { return _batches.size(); }
    // Pictures, letters and shapes laid down, each one quad.
    std::size_t Quads() const { return _vertices.size() / 4; }
    void Submit(Graphics& graphics);
    // Whether the list holds just what it held when last submitted, so that drawing it again would change
    // nothing on the screen.
    bool IsAsSubmitted() const;

private:
    struct Batch {
        TextureID texture;
        std::optional<Rect> clip;
        std::size_t firstVertex;

        bool operator==(const Batch&) const = default;
    };

    // A disc that suits a width on the screen.
    struct Brush {
        const Atlas::Region& disc;
        float reach;  // pixels from the centre to the side of the disc's square
        Color color;
    };

    Brush BrushFor(const Affine& toScreen, float width, Color color);
    Rect View() const { return _clip.value_or(Rect{{0, 0}, _screenSize}); }
    bool IsVisible(const Affine& toScreen, const Rect& rect, Color color) const;
    void AddQuad(const Atlas::Region& region, const Rect& part, const Affine& toScreen, const Rect& rect,
                 Color color);

    Atlas& _atlas;
    glm::vec2 _screenSize{};
    Affine _toScreen;
    std::optional<Rect> _clip;
    std::vector<Vertex> _vertices;
    std::vector<int> _quadIndices;
    std::vector<Batch> _batches;
    glm::vec2 _submittedSize{};
    std::vector<Vertex> _submittedVertices;
    std::vector<Batch> _submittedBatches;
};

}  // namespace Quillmere
