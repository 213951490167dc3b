/*
 * Measures and draws a sprite, a nine-sliced sprite or a plain coloured rectangle, and decides
 * whether it stops a touch. Measuring uses the sprite that was set, while drawing asks
 * ShownSprite, which a subclass may override. The fill is worked out as fractions and applied only
 * when drawing.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

bool IsSliced(const Sprite& sprite) {
    return sprite.border != Edges();
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
    _isPlain = false;
    Change(_sprite, sprite);
}

void Image::SetPlain() {
    // SetSprite clears _isPlain, so the flag has to be set after it.
    SetSprite(nullptr);
    _isPlain = true;
}

float Image::ContentWidth() {
    if (!_sprite) return 0;
    const std::optional<float> height = GetNode().Hints().height;
    // An unsliced sprite keeps its proportions: 200 by 100 at a given height of 50 asks for a
    // width of 100.
    return _sprite->size.x * (height && !IsSliced(*_sprite) ? *height / _sprite->size.y : 1);
}

float Image::ContentHeight(float width) {
    if (!_sprite) return 0;
    if (IsSliced(*_sprite)) return _sprite->size.y;
    // Being stretched across a column does not enlarge a picture.
    const float scale = width / _sprite->size.x;
    return _sprite->size.y * (GetNode().Hints().width ? scale : std::min(scale, 1.0f));
}

void Image::Draw(DrawList& list) {
    const Node& node = GetNode();
    const Sprite* sprite = ShownSprite();
    if (sprite && IsSliced(*sprite)) {
        list.AddSliced(*sprite, node.ToWorld(), node.LocalRect(), Tint(), _rimScale, FilledPart());
    } else if (sprite) {
        DrawUnsliced(list, *sprite);
    } else if (_isPlain) {
        const Rect rect = node.LocalRect();
        const Rect part = FilledPart();
        list.AddSolid(node.ToWorld(), {rect.At(part.min), rect.At(part.max)}, Tint());
    }
}

bool Image::IsHit(glm::vec2 point) const {
    return _blocks.value_or(_sprite || _isPlain) && GetNode().Covers(point);
}

void Image::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    // ReadSprite is also true for an empty name, so a colour beside one does not make a plain
    // rectangle.
    _isPlain = !ReadSprite(fields, "sprite", _sprite) && fields.Get<std::optional<Color>>("color");
    fields.Read("fit", _fit);
    fields.Read("fillFrom", _fillFrom);
    SetFillAmount(fields.Get("fillAmount", 1.0f));
    fields.Read("rimScale", _rimScale);
    fields.Read("blocks", _blocks);
}

bool Image::ReadSprite(Fields& fields, std::string_view name, const Sprite*& sprite) {
    std::string given;
    return fields.Read(name, given) && (given.empty() || fields.Read(name, sprite));
}

// In fractions with y up: an amount of 0.25 from the right gives x from 0.75 to 1.
Rect Image::FilledPart() const {
    Rect part{{0, 0}, {1, 1}};
    switch (_fillFrom) {
        case Side::Left: part.max.x = _fillAmount; break;
        case Side::Right: part.min.x = 1 - _fillAmount; break;
        case Side::Bottom: part.max.y = _fillAmount; break;
        case Side::Top: part.min.y = 1 - _fillAmount; break;
    }
    return part;
}

void Image::DrawUnsliced(DrawList& list, const Sprite& sprite) const {
    const Rect room = GetNode().LocalRect();
    glm::vec2 scale = room.Size() / sprite.size;
    if (scale.x <= 0 || scale.y <= 0) return;
    if (_fit == Fit::Contain) scale = glm::vec2(std::min(scale.x, scale.y));
    if (_fit == Fit::Cover) scale = glm::vec2(std::max(scale.x, scale.y));

    const Rect picture = Rect::Around(room.Centre(), sprite.size * scale);
    // The share of the picture that the room shows. A sprite of 100 by 100 covering a room of 200
    // by 100 grows to 200 by 200, so y runs from 0.25 to 0.75. For a contained picture the share
    // is at least 1 and cuts nothing.
    const Rect withinRoom = Rect::Around({0.5f, 0.5f}, room.Size() / picture.Size());
    list.AddSprite(sprite, GetNode().ToWorld(), picture, Tint(), FilledPart().Intersection(withinRoom));
}

}  // namespace Quillmere
