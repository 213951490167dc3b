/*
 * Hides the alerts holder while the item palette scene is loaded and shows it again when that
 * scene goes, by listening to scenes being added and removed.
 */
#include "hud/letterbox/view/IncomingAlertsHUDSceneAssistant.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

// A removal is told as it starts, when the palette already counts as gone.
void IncomingAlertsHUDSceneAssistant::OnSceneAddedOrRemoved(const std::string& sceneName) {
    if (sceneName != ITEM_PALETTE_SCENE_NAME) return;
    // One handler serves both events by asking for the current state.
    _alertsHolder->SetActive(!GetSceneLoader().IsSceneLoaded(ITEM_PALETTE_SCENE_NAME));
}

void IncomingAlertsHUDSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderUISceneAssistant::ReadFields(fields);
    fields.Require("alertsHolder", _alertsHolder);
}

Routine IncomingAlertsHUDSceneAssistant::StartSequence() {
    // The base sequence finishes before the listeners are attached.
    co_await PlaceholderUISceneAssistant::StartSequence();
    Listen(GetSceneLoader().OnSceneAdded, &IncomingAlertsHUDSceneAssistant::OnSceneAddedOrRemoved);
    Listen(GetSceneLoader().OnSceneRemoved, &IncomingAlertsHUDSceneAssistant::OnSceneAddedOrRemoved);
}

}  // namespace Quillmere
