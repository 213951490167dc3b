#include "core/data/ItemData.h"

namespace Quillmere {

ItemData ItemData::Refine(const ItemDataRaw& raw) {
    const auto unlessEmpty = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional(text);
    };
    return {static_cast<const ItemProperties&>(raw), unlessEmpty(raw.LocationID), unlessEmpty(raw.SceneID)};
}

}  // namespace Quillmere
