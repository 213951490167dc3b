#pragma once

#include <optional>
#include <string>

#include "story/tutorial/TutorialServices.h"

// Where the tutorial's arrow points. Each rule names the view context of the button to tap next, or none when
// the player is already where the step wants them.
namespace Quillmere::HelpArrows {

using Target = std::optional<std::string>;
using Rule = Target(const TutorialServices& game);

Rule ToPalette;
Rule ToGarden;
// The open palette is in the way of these two, so they point at its button first.
Rule ToHive;
Rule ToMap;
// These lead to the garden, and there to planting while no flower has nectar to come.
Rule ToRepairNectar;
Rule ToFogNectar;

}  // namespace Quillmere::HelpArrows
