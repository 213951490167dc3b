/*
 * Opens and closes the two status menus from their HUD buttons, with at most one recorded as open
 * at a time. ToggleMenu keeps that record, loads and removes the menu scenes, and switches the
 * close image on the matching button.
 */
#include "world/status/view/OverworldStatusButtonHUDSceneAssistant.h"

#include "engine/scene/Fields.h"
#include "hud/tools/view/ToolButton.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void OverworldStatusButtonHUDSceneAssistant::ReadFields(Fields& fields) {
    PlaceholderUISceneAssistant::ReadFields(fields);
    fields.Require("expeditionsMenuButton", _expeditionsMenuButton);
    fields.Require("dizadirorMenuButton", _dizadirorMenuButton);
    fields.Offer("SwitchToExpeditionMenuScene", this,
                 &OverworldStatusButtonHUDSceneAssistant::SwitchToExpeditionMenuScene);
    fields.Offer("SwitchToDizadirorMenuScene", this,
                 &OverworldStatusButtonHUDSceneAssistant::SwitchToDizadirorMenuScene);
}

ToolButton* OverworldStatusButtonHUDSceneAssistant::GetToolButtonForMenuName(
    std::string_view menuName) const {
    if (menuName == EXPEDITIONS_MENU) return _expeditionsMenuButton.Get();
    if (menuName == VILLAGE_MENU) return _dizadirorMenuButton.Get();
    // A name that is neither menu gives null, and SetCloseImageActive then does nothing.
    return nullptr;
}

void OverworldStatusButtonHUDSceneAssistant::SetCloseImageActive(std::string_view menuName,
                                                                 bool active) const {
    if (ToolButton* button = GetToolButtonForMenuName(menuName)) button->SetCloseImageActive(active);
}

void OverworldStatusButtonHUDSceneAssistant::ToggleMenu(const std::string& menuName) {
    SceneLoader& loader = GetSceneLoader();
    if (_currentlyOpenScene) {
        // Takes the name out and clears the record in one step, so the early return below leaves
        // no menu marked as open.
        const std::string open = *std::exchange(_currentlyOpenScene, std::nullopt);
        SetCloseImageActive(open, false);
        // With the expeditions menu open, its own button removes it and stops, while the village
        // button removes it and goes on to open the village menu. If the recorded scene is no
        // longer loaded, the same button opens it again instead of using up a click.
        if (loader.IsSceneLoaded(open)) {
            loader.RemoveSceneAsync(open);
            if (open == menuName) return;
        }
    }
    loader.AddSceneAsync(menuName);
    _currentlyOpenScene = menuName;
    SetCloseImageActive(menuName, true);
}

}  // namespace Quillmere
