#include "garden/GardenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "garden/grid/view/GridDecoView.h"

namespace Quillmere {

void RegisterGardenComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<GridDecoView>();
}

}  // namespace Quillmere
