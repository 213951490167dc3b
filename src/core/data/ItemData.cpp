/*
 * Copies an item's shared properties and makes its location and scene IDs optional.
 */
#include "core/data/ItemData.h"

#include "engine/base/Strings.h"

namespace Quillmere {

ItemData ItemData::Refine(const ItemDataRaw& raw) {
    return {static_cast<const ItemProperties&>(raw), NoneIfEmpty(raw.LocationID), NoneIfEmpty(raw.SceneID)};
}

}  // namespace Quillmere
