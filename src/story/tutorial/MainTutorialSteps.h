#pragma once

#include <vector>

#include "story/tutorial/TutorialServices.h"
#include "story/tutorial/TutorialStep.h"

namespace Quillmere {

// The script of the main tutorial, from the first seedling to the first overgrowth. Saves hold a position in
// this list, so a step that is added or removed moves every player who is past it.
std::vector<TutorialStep> MainTutorialSteps(const TutorialServices& game);

}  // namespace Quillmere
