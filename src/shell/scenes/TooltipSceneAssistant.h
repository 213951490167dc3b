#pragma once

#include "shell/scenes/PlaceholderUISceneAssistant.h"

namespace Quillmere {

// Closes the tooltip at a touch anywhere beside it.
class TooltipSceneAssistant final : public PlaceholderUISceneAssistant {
    Routine StartSequence() override {
        co_await PlaceholderUISceneAssistant::StartSequence();
        BuildInputBlocker(true, 0);
    }
};

}  // namespace Quillmere
