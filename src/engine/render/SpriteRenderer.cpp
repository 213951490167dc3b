/*
 * Draws a sprite at its node, with one local rectangle serving both the picture and its bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

Rect SpriteRenderer::WorldBounds() const {
    return GetNode().ToWorld().Bounds(LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (_sprite) list.AddSprite(*_sprite, GetNode().ToWorld(), LocalRect(), Tint());
}

void SpriteRenderer::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("sprite", _sprite);
    fields.Read("flipX", _flipX);
}

Rect SpriteRenderer::LocalRect() const {
    const Rect rect = _sprite ? _sprite->WorldRect() : Rect();
    const glm::vec2 mirror(_flipX ? -1 : 1, 1);
    return {rect.min * mirror, rect.max * mirror};
}

}  // namespace Quillmere
