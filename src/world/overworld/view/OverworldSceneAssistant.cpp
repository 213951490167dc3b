/*
 * Reads the map's grid and fog from the scene, and on destruction removes the overlay scenes that
 * belong to the map.
 */
#include "world/overworld/view/OverworldSceneAssistant.h"

#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void OverworldSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderGameSceneAssistant::ReadFields(fields);
    fields.Require("grid", _gridDecoViewLayer);
    fields.Require("fog", _fogView);
}

void OverworldSceneAssistant::OnDestroy() {
    for (const std::string_view overlay :
         {"ExpeditionStartPanel", "ExpeditionInProgressPanel", "ExpeditionCompletePanel", "BeeInfoUI",
          "OverworldStatusHUD", "OverworldDizadirorStatusHUD"}) {
        // Overlays open on demand, so those not loaded at this moment are skipped.
        if (GetSceneLoader().IsSceneLoaded(overlay)) GetSceneLoader().RemoveSceneAsync(overlay);
    }
}

}  // namespace Quillmere
