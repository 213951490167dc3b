/*
 * Defines the saved form shared by everything on the grid, and its extension for entities that are
 * worked through stages.
 */
#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "core/progress/ProgressionSequence.h"
#include "core/time/TimerSaveData.h"

namespace Quillmere {

struct GridEntitySaveData {
    std::string EntityID;
    std::string ItemID;
    glm::ivec2 GridPosition{};
};
BOOST_DESCRIBE_STRUCT(GridEntitySaveData, (), (EntityID, ItemID, GridPosition))

struct ProgressableEntitySaveData : GridEntitySaveData {
    // ProgressableEntity::ProgressSaveData fills the base and these fields by position, so their
    // order matters.
    ProgressionSequenceSaveData ProgressionData;
    // Empty when no interaction was running.
    std::optional<TimerSaveData> TimerData;
    bool IsAwaitingRewardCollection = false;
    std::string LastBeeInteractionID;  // empty for none
};
BOOST_DESCRIBE_STRUCT(ProgressableEntitySaveData, (GridEntitySaveData),
                      (ProgressionData, TimerData, IsAwaitingRewardCollection, LastBeeInteractionID))

}  // namespace Quillmere
