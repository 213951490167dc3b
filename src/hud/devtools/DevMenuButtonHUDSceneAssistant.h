/*
 * Offers OpenDevMenu to the scene by name and passes the call on to OpenMenu with the menu's scene
 * name.
 */
#pragma once

#include "shell/scenes/PlaceholderUISceneAssistant.h"

namespace Quillmere {

// The developers' corner button, which opens their menu.
class DevMenuButtonHUDSceneAssistant final : public PlaceholderUISceneAssistant {
public:
    static constexpr const char* DEV_MENU_SCENE_NAME = "DevMenu";

    void OpenDevMenu() { OpenMenu(DEV_MENU_SCENE_NAME); }

private:
    void ReadFields(Fields& fields) override {
        // The override replaces the base's reading, so the base has to be called for its own
        // fields.
        PlaceholderUISceneAssistant::ReadFields(fields);
        fields.Offer("OpenDevMenu", this, &DevMenuButtonHUDSceneAssistant::OpenDevMenu);
    }
};

}  // namespace Quillmere
