/*
 * Maps world units to screen pixels from the node's position and the visible half-height, and
 * hands each new camera to the renderer as its main one.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

float Camera::Aspect() const {
    const glm::vec2 size = GetEngine().GetScreen().size;
    return size.x / size.y;
}

Affine Camera::ToScreen() const {
    const glm::vec2 centre = GetEngine().GetScreen().size / 2.0f;
    // Half of a 1000 pixel high screen over 5 units gives 100.
    const float pixelsPerUnit = _orthographicSize > 0 ? centre.y / _orthographicSize : 0;
    return Affine::From(centre - GetNode().Position() * pixelsPerUnit, 0, glm::vec2(pixelsPerUnit));
}

void Camera::ReadFields(Fields& fields) {
    fields.Read("orthographicSize", _orthographicSize);
    fields.Read("background", _background);
}

void Camera::OnCreate() {
    GetEngine().GetRenderer().SetMainCamera(*this);
}

}  // namespace Quillmere
