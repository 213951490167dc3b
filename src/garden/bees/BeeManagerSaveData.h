/*
 * Plain records for the colony's saved state: a list of bees, each with her rank, task, positions
 * and chore counts, described field by field for reflection.
 */
#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Quillmere {

struct BeeChoreSaveData {
    std::string GeneratedChoreID;
    int CurrentProgress = 0;  // counts on past the target
    bool RewardCollected = false;
};
// A field left out of this list is invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(BeeChoreSaveData, (), (GeneratedChoreID, CurrentProgress, RewardCollected))

struct BeeSaveData {
    int XP = 0;
    int Rank = 0;
    std::string EntityID;
    std::string CurrentTask;  // empty when she is free
    glm::vec2 IdleTarget{};
    glm::vec2 CurrentPosition{};
    std::vector<BeeChoreSaveData> BeeChoreSaveDataList;
};
BOOST_DESCRIBE_STRUCT(BeeSaveData, (),
                      (XP, Rank, EntityID, CurrentTask, IdleTarget, CurrentPosition, BeeChoreSaveDataList))

struct BeeManagerSaveData {
    std::vector<Quillmere::BeeSaveData> BeeSaveData;
};
BOOST_DESCRIBE_STRUCT(BeeManagerSaveData, (), (BeeSaveData))

}  // namespace Quillmere
