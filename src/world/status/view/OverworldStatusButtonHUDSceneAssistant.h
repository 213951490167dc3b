#pragma once

#include <optional>

#include "shell/scenes/PlaceholderUISceneAssistant.h"

namespace Quillmere {

class ToolButton;

// The map's two menu buttons, expeditions and village. At most one of the two menus is open; a button closes
// its own menu, and opens it again if something else closed it.
class OverworldStatusButtonHUDSceneAssistant final : public PlaceholderUISceneAssistant {
public:
    static constexpr const char* EXPEDITIONS_MENU = "OverworldStatusHUD";
    static constexpr const char* VILLAGE_MENU = "OverworldDizadirorStatusHUD";

    void SwitchToExpeditionMenuScene() { ToggleMenu(EXPEDITIONS_MENU); }
    void SwitchToDizadirorMenuScene() { ToggleMenu(VILLAGE_MENU); }
    // The menu's button, which wears a close mark while its menu is open; null for another name.
    ToolButton* GetToolButtonForMenuName(std::string_view menuName) const;
    const std::optional<std::string>& CurrentlyOpenScene() const { return _currentlyOpenScene; }

private:
    void ReadFields(Fields& fields) override;
    void ToggleMenu(const std::string& menuName);
    void SetCloseImageActive(std::string_view menuName, bool active) const;

    Handle<ToolButton> _expeditionsMenuButton;
    Handle<ToolButton> _dizadirorMenuButton;
    std::optional<std::string> _currentlyOpenScene;
};

}  // namespace Quillmere
