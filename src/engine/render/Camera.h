#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace Quillmere {

// The view of the world: centred on its node, without perspective. The newest camera is the main one.
class Camera final : public Component {
public:
    // Half the visible height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Aspect() const;
    Color Background() const { return _background; }

    Affine ToScreen() const;
    glm::vec2 WorldToScreenPoint(glm::vec2 point) const { return ToScreen() * point; }
    glm::vec2 ScreenToWorldPoint(glm::vec2 point) const { return ToScreen().Inverse() * point; }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    float _orthographicSize = 5;
    Color _background{0, 0, 0};
};

}  // namespace Quillmere
