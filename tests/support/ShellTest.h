#pragma once

#include "shell/ShellComponents.h"
#include "shell/scenes/HudManager.h"
#include "shell/scenes/SceneLoader.h"
#include "support/EngineTest.h"

namespace Quillmere {

// A scene loader and a HUD manager over a few bare scenes. The file of the scene "Broken" is missing.
class ShellTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    ShellTest() {
        RegisterShellComponents(engine.Components());
        engine.ApplicationScope().Bind(collection);
        engine.ApplicationScope().Bind(loader);

        WriteScene(CORE_SCENE_NAME, "");
        for (const char* name : {"LandingScene", "GardenScene", "HiveScene"}) Register(name, true);
        for (const char* name : {"Shop", "Cellar", "CutsceneScene", "Status", "Tools", "Map", "Panel",
                                 "LetterboxingViewHUD", "ErrorModalDialog"}) {
            Register(name, false);
        }
        collection.GameWorldScenes.push_back({.SceneReference = "Broken", .SceneName = "Broken"});
    }

    void GoTo(std::string_view sceneName) {
        loader.NavigateToSceneAsync(sceneName);
        RunFrames(1);
    }

    // What the engine holds, by name in alphabetical order, after a frame.
    Names Settle() {
        RunFrames(1);
        Names names;
        for (Scene* scene : engine.Scenes().Activated()) names.push_back(scene->Name());
        std::ranges::sort(names);
        return names;
    }

    SceneCollection collection;
    SceneLoader loader{collection, engine.Scenes(), engine.Time()};
    HudManager hud{loader, log};

private:
    void Register(const std::string& name, bool isFoundation) {
        WriteScene(name, "<Node><PlaceholderSceneAssistant/></Node>");
        collection.GameWorldScenes.push_back(
            {.SceneReference = name, .SceneName = name, .IsFoundationScene = isFoundation});
    }
};

}  // namespace Quillmere
