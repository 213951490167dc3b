#pragma once

#include "engine/scene/Fields.h"
#include "garden/grid/view/SortedView.h"

namespace Quillmere {

// The hive where it stands in the garden and on the map. Bees leave from its front door and come back to it.
class InWorldHiveView final : public SortedView {
public:
    glm::vec2 FrontDoorWorldPosition() const { return GetNode().ToWorld() * _hiveFrontDoorLocalPosition; }

private:
    void ReadFields(Fields& fields) override { fields.Read("frontDoor", _hiveFrontDoorLocalPosition); }

    glm::vec2 _hiveFrontDoorLocalPosition{2.75f, -0.6f};
};

}  // namespace Quillmere
