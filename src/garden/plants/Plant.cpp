/*
 * Adds to the base check that a gardener bee must be available.
 */
#include "garden/plants/Plant.h"

#include "garden/bees/BeeManager.h"

namespace Quillmere {

bool Plant::CanInteract() const {
    return ProgressableEntity::CanInteract() && Services().beeManager.IfAnyGardenerBeeIsAvailable();
}

}  // namespace Quillmere
