#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

struct TutorialSaveData {
    int CurrentIndex = 0;  // at or past the number of steps once the tutorial is complete
    int CurrentStepProgress = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialSaveData, (), (CurrentIndex, CurrentStepProgress))

struct TutorialManagerSaveData {
    TutorialSaveData MainTutorialSaveData;
    bool TutorialEnabled = true;
};
BOOST_DESCRIBE_STRUCT(TutorialManagerSaveData, (), (MainTutorialSaveData, TutorialEnabled))

}  // namespace Quillmere
