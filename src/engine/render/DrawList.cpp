/*
 * Turns shapes into textured quads in screen pixels and gathers neighbours that share a texture
 * and a clip into one batch. Begin empties the list, and SetView sets the transform and clip for
 * the Add calls after it. These drop what is out of view and lay down the rest through AddQuad,
 * with regions from the atlas. Submit draws the batches in the order they were added and keeps a
 * copy, which IsAsSubmitted compares with the list as it stands later.
 */
#include "engine/render/DrawList.h"

#include <bit>

namespace Quillmere {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};
constexpr int MAX_GLYPH_SIZE = 256;
constexpr float MIN_BRUSH_WIDTH = 2;
constexpr float MAX_DISC_DIAMETER = 64;

Pixel Premultiply(Color color) {
    const glm::vec4 clamped = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    // Half-transparent white comes to 127.5 + 0.5 = 128 in all four channels.
    return Pixel(glm::vec4(glm::vec3(clamped) * clamped.a, clamped.a) * 255.0f + 0.5f);
}

// Sizes come in steps of about a sixteenth, so that growing text does not fill the atlas.
int GlyphSizeFor(float pixels) {
    const int size = static_cast<int>(std::clamp(std::round(pixels), 8.0f, float{MAX_GLYPH_SIZE}));
    // At 101 the step is 64 / 16 = 4, and the size goes up to 104. Below 32 the step is 1. The
    // limit of 256 is a multiple of every step, so rounding up never passes it.
    const int step = std::max(1, static_cast<int>(std::bit_floor(static_cast<unsigned>(size))) / 16);
    return (size + step - 1) / step * step;
}

// How much of a round cap it takes to fill the outside of a bend. More would show through a faint line.
float CapFor(glm::vec2 direction, glm::vec2 next) {
    // A gentler bend takes the sine of its angle: 0.5 at 30 degrees. A `next` of no length also
    // returns here, before the division by its length.
    if (glm::dot(direction, next) <= 0) return 1;
    return std::abs(direction.x * next.y - direction.y * next.x) / glm::length(next);
}

}  // namespace

void DrawList::Begin(glm::vec2 screenSize) {
    _screenSize = screenSize;
    _vertices.clear();
    _batches.clear();
    SetView({}, std::nullopt);
}

void DrawList::SetView(const Affine& toScreen, const std::optional<Rect>& clip) {
    _toScreen = toScreen;
    _clip = clip;
}

Rect DrawList::VisibleRect(const Affine& toWorld) const {
    return (_toScreen * toWorld).Inverse().Bounds(View());
}

void DrawList::AddSolid(const Affine& toWorld, const Rect& rect, Color color) {
    const Affine toScreen = _toScreen * toWorld;
    if (IsVisible(toScreen, rect, color)) AddQuad(_atlas.White(), WHOLE, toScreen, rect, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                         const Rect& part) {
    const Affine toScreen = _toScreen * toWorld;
    // A sprite that is fully transparent or flattened to nothing comes this way too, so a census
    // still counts its picture.
    if (!IsVisible(toScreen, rect, color)) return _atlas.Passed(sprite);

    // The axis that is magnified more picks the copy, so an uneven stretch does not blur. A
    // rectangle that covers 100 pixels with a picture 200 wide asks for 0.5 on that axis.
    const glm::vec2 magnification = glm::abs(toScreen.Scale() * rect.Size()) / sprite.size;
    if (const auto* region = _atlas.FindSprite(sprite, std::max(magnification.x, magnification.y))) {
        AddQuad(*region, part, toScreen, {rect.At(part.min), rect.At(part.max)}, color);
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                         float rimScale, const Rect& part) {
    const Affine toScreen = _toScreen * toWorld;
    if (!IsVisible(toScreen, rect, color)) return _atlas.Passed(sprite);

    // Where the rim does not fit, all of it shrinks alike, so that round corners stay round.
    const glm::vec2 room = rect.Size() / glm::max(sprite.border.Total(), 1e-3f);
    // With borders of 20 in all across a rectangle 10 wide, room.x is 0.5 and the rim is drawn at
    // half size at most. The floor of 1e-3 above avoids a division by zero where there is no
    // border.
    rimScale = std::min({rimScale, room.x, room.y});
    const auto* region = rimScale > 0 ? _atlas.FindSprite(sprite, toScreen.Scale().y * rimScale) : nullptr;
    if (!region) return;

    const Rect middle = sprite.border.Inset({{0, 0}, sprite.size});
    // These cut the rectangle, and sourceCuts cuts the picture in fractions of its size. Both use
    // the same indices, so each of the nine cells is filled from its counterpart.
    const glm::vec2 cuts[] = {rect.min, rect.min + middle.min * rimScale,
                              rect.max - (sprite.size - middle.max) * rimScale, rect.max};
    const glm::vec2 sourceCuts[] = {{0, 0}, middle.min / sprite.size, middle.max / sprite.size, {1, 1}};
    const Rect shown{rect.At(part.min), rect.At(part.max)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect piece = cell.Intersection(shown);
            // This also drops cells without width or height, as where a border is missing, before
            // the divisions by the cell's size below.
            if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;

            const Rect source{{sourceCuts[x].x, sourceCuts[y].y}, {sourceCuts[x + 1].x, sourceCuts[y + 1].y}};
            // If the left half of a cell is shown and its source runs from 0.25 to 0.75, the piece
            // takes 0.25 to 0.5.
            const Rect sourcePiece{source.At((piece.min - cell.min) / cell.Size()),
                                   source.At((piece.max - cell.min) / cell.Size())};
            AddQuad(*region, sourcePiece, toScreen, piece, color);
        }
    }
}

void DrawList::AddDot(const Affine& toWorld, glm::vec2 centre, float diameter, Color color) {
    const Affine toScreen = _toScreen * toWorld;
    if (!IsVisible(toScreen, Rect::Around(centre, glm::vec2(diameter)), color)) return;
    const Brush brush = BrushFor(toScreen, diameter, color);
    // The centre is already in screen pixels, so the quad needs no transform, and the dot stays
    // round even where the node is stretched unevenly.
    AddQuad(brush.disc, WHOLE, {}, Rect::Around(toScreen * centre, glm::vec2(2 * brush.reach)), brush.color);
}

void DrawList::AddLine(const Affine& toWorld, std::span<const glm::vec2> points, float thickness,
                       Color color) {
    const Affine toScreen = _toScreen * toWorld;
    const Brush brush = BrushFor(toScreen, thickness, color);
    const float reach = brush.reach;
    bool isFirst = true;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 step = toScreen.Vector(points[i] - points[i - 1]);
        const float length = glm::length(step);
        // A repeated point has no direction to divide out. `isFirst` stays set, so the first
        // segment with any length still gets the starting cap.
        if (length == 0) continue;

        // A segment is the disc cut in two, with its middle column drawn out between the halves.
        const glm::vec2 along = step / length;
        const Affine segment{along, {-along.y, along.x}, toScreen * points[i - 1]};
        const auto add = [&](float from, float to, float discFrom, float discTo) {
            const Rect rect{{from, -reach}, {to, reach}};
            if (IsVisible(segment, rect, brush.color))
                AddQuad(brush.disc, {{discFrom, 0}, {discTo, 1}}, segment, rect, brush.color);
        };
        const float cap =
            i + 1 < points.size() ? CapFor(along, toScreen.Vector(points[i + 1] - points[i])) : 1;
        // Only the line's start gets this half of the disc; later segments begin under the cap of
        // the one before.
        if (std::exchange(isFirst, false)) add(-reach, 0, 0, 0.5f);
        add(0, length, 0.5f, 0.5f);
        // The cap takes as much of the disc's right half as it takes of the reach, so the curve
        // keeps its shape: a cap of 0.5 ends at 0.75 across the disc.
        add(length, length + reach * cap, 0.5f, 0.5f + cap / 2);
    }
}

void DrawList::AddLetters(std::span<const Letter> letters, const Pen& pen, const Affine& toWorld) {
    const Affine toScreen = _toScreen * toWorld;
    const int pixelSize = GlyphSizeFor(pen.size * toScreen.Scale().y);
    // Makes up for the stepped glyph size: text that should be 101 pixels high uses glyphs of 104,
    // shrunk by 101 / 104.
    const float unitsPerPixel = pen.size / static_cast<float>(pixelSize);
    // An outline that is asked for gets at least one pixel, or rounding would lose it on small
    // text.
    const int outline =
        pen.outline > 0 ? std::clamp(static_cast<int>(std::round(pen.outline / unitsPerPixel)), 1, pixelSize)
                        : 0;
    const bool isUpright = toScreen.xAxis.y == 0;

    for (const Letter& letter : letters) {
        // The glyph's own rectangle is known only once the atlas has it, so a generous box around
        // the letter is tested first, and letters out of sight ask nothing of the atlas.
        if (!IsVisible(toScreen, Rect::Around(letter.position, glm::vec2(3 * pen.size)), pen.color)) continue;
        const Atlas::Glyph& glyph = _atlas.FindGlyph(pen.font, letter.code, pixelSize, outline);
        if (glyph.rect.min == glyph.rect.max) continue;

        Affine glyphToScreen{toScreen.xAxis * unitsPerPixel, toScreen.yAxis * unitsPerPixel,
                             toScreen * letter.position};
        // A baseline between two pixel rows would blur the whole line.
        if (isUpright) glyphToScreen.origin.y = std::round(glyphToScreen.origin.y);
        AddQuad(glyph.region, WHOLE, glyphToScreen, glyph.rect, pen.color);
    }
}

bool DrawList::IsAsSubmitted() const {
    const auto isSame = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.color == b.color && a.uv == b.uv;
    };
    // The screen size counts as well, because Submit flips the clips by it.
    return _screenSize == _submittedSize && _batches == _submittedBatches &&
           std::ranges::equal(_vertices, _submittedVertices, isSame);
}

void DrawList::Submit(Graphics& graphics) {
    _submittedSize = _screenSize;
    _submittedVertices = _vertices;
    _submittedBatches = _batches;
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        const std::size_t end = i + 1 < _batches.size() ? _batches[i + 1].firstVertex : _vertices.size();
        const std::size_t quads = (end - batch.firstVertex) / 4;
        // Each batch passes its own span of vertices, so indices start from 0 every time and one
        // growing list serves them all. The second quad is 4, 5, 6, 4, 6, 7.
        while (_quadIndices.size() < quads * 6) {
            const int first = static_cast<int>(_quadIndices.size() / 6 * 4);
            for (const int corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(first + corner);
        }

        // Clips are kept with y up and handed over with y down: on a screen 1000 high, 100 to 300
        // becomes 700 to 900.
        std::optional<Rect> clip = batch.clip;
        if (clip)
            clip =
                Rect{{clip->min.x, _screenSize.y - clip->max.y}, {clip->max.x, _screenSize.y - clip->min.y}};
        graphics.Draw(batch.texture, std::span(_vertices).subspan(batch.firstVertex, quads * 4),
                      std::span(_quadIndices).first(quads * 6), clip);
    }
}

// What is too thin to draw smoothly is drawn wider and fainter.
DrawList::Brush DrawList::BrushFor(const Affine& toScreen, float width, Color color) {
    // The root of the determinant is one scale for both axes, even where they differ.
    const float wanted = width * std::sqrt(std::abs(toScreen.Determinant()));
    const float drawn = std::max(MIN_BRUSH_WIDTH, wanted);
    const float diameter = std::min(std::floor(drawn), MAX_DISC_DIAMETER);
    // The disc's square has a margin of one pixel, which grows with the disc: a width of 100 uses
    // the 64 pixel disc and reaches 50 + 100 / 64. A width of 0.5 is drawn 2 wide at a quarter of
    // the alpha.
    return {_atlas.Disc(static_cast<int>(diameter)), drawn / 2 + drawn / diameter,
            color.WithAlpha(color.a * wanted / drawn)};
}

bool DrawList::IsVisible(const Affine& toScreen, const Rect& rect, Color color) const {
    return color.a > 0 && toScreen.Determinant() != 0 && rect.min.x != rect.max.x &&
           rect.min.y != rect.max.y && toScreen.Bounds(rect).Overlaps(View());
}

void DrawList::AddQuad(const Atlas::Region& region, const Rect& part, const Affine& toScreen,
                       const Rect& rect, Color color) {
    // Only the last batch may be joined. Adding to an earlier one would draw this quad beneath
    // what was laid down in between.
    if (_batches.empty() || _batches.back().texture != region.texture || _batches.back().clip != _clip) {
        _batches.push_back({region.texture, _clip, _vertices.size()});
    }
    const Pixel tint = Premultiply(color);
    // The corners go around the rectangle, as the two triangles in Submit expect.
    for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
        const glm::vec2 point = toScreen * rect.At(corner);
        _vertices.push_back({{point.x, _screenSize.y - point.y},
                             tint,
                             glm::mix(region.lowerLeft, region.upperRight, part.At(corner))});
    }
}

}  // namespace Quillmere
