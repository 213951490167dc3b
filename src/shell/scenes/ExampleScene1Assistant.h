#pragma once

#include "shell/scenes/PlaceholderGameSceneAssistant.h"

namespace Quillmere {

// The assistant of the bare place that the developers' test of scene changes goes to. It does only what
// every place does.
class ExampleScene1Assistant final : public PlaceholderGameSceneAssistant {
    Routine StartSequence() override { co_await PlaceholderGameSceneAssistant::StartSequence(); }
};

}  // namespace Quillmere
