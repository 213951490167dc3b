#pragma once

#include <boost/describe.hpp>

#include <string>

#include "engine/platform/Random.h"

namespace Quillmere {

enum class GrowStage { Seedling, Active, ReadyToClear };
BOOST_DESCRIBE_ENUM(GrowStage, Seedling, Active, ReadyToClear)

namespace GrowStageHelper {

// The name of a plant's picture. A grown plant has two, and every call picks one anew.
inline std::string GetSuffix(GrowStage stage, int interactionCount, Random& random) {
    constexpr int SEEDLING_PICTURES = 4;
    if (stage == GrowStage::Seedling) {
        const bool hasOwnPicture = interactionCount >= 0 && interactionCount < SEEDLING_PICTURES;
        return "grow_" + std::to_string(hasOwnPicture ? interactionCount + 1 : SEEDLING_PICTURES);
    }
    const bool isGrown = stage == GrowStage::Active || stage == GrowStage::ReadyToClear;
    return isGrown && random.Value() > 0.5f ? "Active2" : "Active";
}

}  // namespace GrowStageHelper
}  // namespace Quillmere
