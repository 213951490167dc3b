#pragma once

#include "shell/scenes/PlaceholderUISceneAssistant.h"

namespace Quillmere {

// The HUD of incoming alerts, which step aside while the seed palette is open.
class IncomingAlertsHUDSceneAssistant final : public PlaceholderUISceneAssistant {
public:
    void OnSceneAddedOrRemoved(const std::string& sceneName);

private:
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;

    Handle<Node> _alertsHolder;
};

}  // namespace Quillmere
