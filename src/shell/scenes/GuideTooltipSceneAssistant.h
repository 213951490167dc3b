#pragma once

#include "shell/scenes/PlaceholderUISceneAssistant.h"

namespace Quillmere {

// Dims the game behind an item's guide, and closes the guide at a touch there.
class GuideTooltipSceneAssistant final : public PlaceholderUISceneAssistant {
    Routine StartSequence() override {
        co_await PlaceholderUISceneAssistant::StartSequence();
        BuildInputBlocker(true, 0.5f);
    }
};

}  // namespace Quillmere
