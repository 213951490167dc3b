#include "engine/render/DrawList.h"

#include <bit>

namespace Quillmere {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};
constexpr int MAX_GLYPH_SIZE = 256;

Pixel Premultiply(Color color) {
    const glm::vec4 clamped = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    return Pixel(glm::vec4(glm::vec3(clamped) * clamped.a, clamped.a) * 255.0f + 0.5f);
}

// Sizes come in steps of about a sixteenth, so that growing text does not fill the atlas.
int GlyphSizeFor(float pixels) {
    const int size = static_cast<int>(std::clamp(std::round(pixels), 8.0f, float{MAX_GLYPH_SIZE}));
    const int step = std::max(1, static_cast<int>(std::bit_floor(static_cast<unsigned>(size))) / 16);
    return (size + step - 1) / step * step;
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
    if (!IsVisible(toScreen, rect, color)) return;

    const glm::vec2 magnification = glm::abs(toScreen.Scale() * rect.Size()) / sprite.size;
    if (const auto* region = _atlas.FindSprite(sprite, std::max(magnification.x, magnification.y))) {
        AddQuad(*region, part, toScreen, {rect.At(part.min), rect.At(part.max)}, color);
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                         float rimScale, const Rect& part) {
    const Affine toScreen = _toScreen * toWorld;
    if (!IsVisible(toScreen, rect, color)) return;

    // Where the rim does not fit, all of it shrinks alike, so that round corners stay round.
    const glm::vec2 room = rect.Size() / glm::max(sprite.border.Total(), 1e-3f);
    rimScale = std::min({rimScale, room.x, room.y});
    const auto* region = rimScale > 0 ? _atlas.FindSprite(sprite, toScreen.Scale().y * rimScale) : nullptr;
    if (!region) return;

    const Rect middle = sprite.border.Inset({{0, 0}, sprite.size});
    const glm::vec2 cuts[] = {rect.min, rect.min + middle.min * rimScale,
                              rect.max - (sprite.size - middle.max) * rimScale, rect.max};
    const glm::vec2 sourceCuts[] = {{0, 0}, middle.min / sprite.size, middle.max / sprite.size, {1, 1}};
    const Rect shown{rect.At(part.min), rect.At(part.max)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect piece = cell.Intersection(shown);
            if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;

            const Rect source{{sourceCuts[x].x, sourceCuts[y].y}, {sourceCuts[x + 1].x, sourceCuts[y + 1].y}};
            const Rect sourcePiece{source.At((piece.min - cell.min) / cell.Size()),
                                   source.At((piece.max - cell.min) / cell.Size())};
            AddQuad(*region, sourcePiece, toScreen, piece, color);
        }
    }
}

void DrawList::AddLetters(std::span<const Letter> letters, const Pen& pen, const Affine& toWorld) {
    const Affine toScreen = _toScreen * toWorld;
    const int pixelSize = GlyphSizeFor(pen.size * toScreen.Scale().y);
    const float unitsPerPixel = pen.size / static_cast<float>(pixelSize);
    const int outline =
        pen.outline > 0 ? std::clamp(static_cast<int>(std::round(pen.outline / unitsPerPixel)), 1, pixelSize)
                        : 0;
    const bool isUpright = toScreen.xAxis.y == 0;

    for (const Letter& letter : letters) {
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

void DrawList::Submit(Graphics& graphics) {
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        const std::size_t end = i + 1 < _batches.size() ? _batches[i + 1].firstVertex : _vertices.size();
        const std::size_t quads = (end - batch.firstVertex) / 4;
        while (_quadIndices.size() < quads * 6) {
            const int first = static_cast<int>(_quadIndices.size() / 6 * 4);
            for (const int corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(first + corner);
        }

        std::optional<Rect> clip = batch.clip;
        if (clip)
            clip =
                Rect{{clip->min.x, _screenSize.y - clip->max.y}, {clip->max.x, _screenSize.y - clip->min.y}};
        graphics.Draw(batch.texture, std::span(_vertices).subspan(batch.firstVertex, quads * 4),
                      std::span(_quadIndices).first(quads * 6), clip);
    }
}

bool DrawList::IsVisible(const Affine& toScreen, const Rect& rect, Color color) const {
    return color.a > 0 && toScreen.Determinant() != 0 && rect.min.x != rect.max.x &&
           rect.min.y != rect.max.y && toScreen.Bounds(rect).Overlaps(View());
}

void DrawList::AddQuad(const Atlas::Region& region, const Rect& part, const Affine& toScreen,
                       const Rect& rect, Color color) {
    if (_batches.empty() || _batches.back().texture != region.texture || _batches.back().clip != _clip) {
        _batches.push_back({region.texture, _clip, _vertices.size()});
    }
    const Pixel tint = Premultiply(color);
    for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
        const glm::vec2 point = toScreen * rect.At(corner);
        _vertices.push_back({{point.x, _screenSize.y - point.y},
                             tint,
                             glm::mix(region.lowerLeft, region.upperRight, part.At(corner))});
    }
}

}  // namespace Quillmere
