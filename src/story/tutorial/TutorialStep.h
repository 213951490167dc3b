#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>

#include "core/items/ItemAmount.h"

namespace Quillmere {

class Tutorial;

// One thing that the player is asked to do, and how the HUD presents it.
struct TutorialStep {
    using InitialiseStep = std::function<void(Tutorial&)>;
    // The ID of the view context to point at, or none for no arrow.
    using HelpArrowTargetHandler = std::function<std::optional<std::string>()>;

    std::string TitleText;  // also how other code recognises the step
    std::string BodyText;
    std::string MoreInfoTitleText;
    std::string MoreInfoBodyText;
    int ProgressTarget = 0;  // 0 for a step without a counter
    std::optional<std::string> TutorialProgressImage;
    std::optional<std::string> MoreInfoImagePath;
    float AutoMoreInfoPopupDelay = -1;  // idle seconds; never when 0 or less
    ItemCollection CompletionReward;
    glm::vec2 PositionOffset{};                      // of the panel, in reference pixels
    HelpArrowTargetHandler GetHelpArrowTarget;       // may be empty
    float ShowHelpArrowDelay = 0;                    // seconds
    std::optional<float> HelpArrowRotationOverride;  // degrees
    // Runs when the step becomes current, and again after each load. It completes the step or starts to
    // listen.
    InitialiseStep Initialise;
};

}  // namespace Quillmere
