#pragma once

#include <string>

#include "core/data/BaseData.h"
#include "core/progress/ProgressionSequence.h"

namespace Quillmere {

// For each stage: how many interactions it takes, the seconds of one, and the fruit that one pays.
struct TreeDataRaw : BaseData {
    std::string Name;
    std::string Plural;
    std::string FruitReward;
    int Stage1Nurtures = 0, Stage1Cooldown = 0, Stage1NumFruit = 0;
    int Stage2Nurtures = 0, Stage2Cooldown = 0, Stage2NumFruit = 0;
    int Stage3Nurtures = 0, Stage3Cooldown = 0, Stage3NumFruit = 0;
    int Stage4Nurtures = 0, Stage4Cooldown = 0, Stage4NumFruit = 0;
    int Stage5Nurtures = 0, Stage5Cooldown = 0, Stage5NumFruit = 0;
};
BOOST_DESCRIBE_STRUCT(TreeDataRaw, (BaseData),
                      (Name, Plural, FruitReward, Stage1Nurtures, Stage1Cooldown, Stage1NumFruit,
                       Stage2Nurtures, Stage2Cooldown, Stage2NumFruit, Stage3Nurtures, Stage3Cooldown,
                       Stage3NumFruit, Stage4Nurtures, Stage4Cooldown, Stage4NumFruit, Stage5Nurtures,
                       Stage5Cooldown, Stage5NumFruit))

// A kind of fruit tree.
struct TreeData : BaseData {
    std::string Name;
    std::string Plural;
    ProgressionSequence::Elements ProgressionStages;

    static TreeData Refine(const TreeDataRaw& raw);
};

}  // namespace Quillmere
