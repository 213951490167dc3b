/*
 * Wires the game to an engine in a fixed order: component types are registered first, then the
 * services, widget factories and configuration are bound to the application scope, and the
 * services start last. The destructor shuts the engine down before the members go.
 */
#include "core/wiring/Game.h"

#include "core/lifecycle/LandingScene.h"
#include "core/wiring/CoreLogicInstaller.h"
#include "engine/scene/ComponentRegistry.h"
#include "garden/GardenComponents.h"
#include "hive/HiveComponents.h"
#include "hud/HudComponents.h"
#include "hud/devtools/DevToolsComponents.h"
#include "shell/ShellComponents.h"
#include "story/StoryComponents.h"
#include "world/WorldComponents.h"

namespace Quillmere {

// _logic keeps references to the other two members, so they are declared before it and destroyed
// after it.
Game::Game(Engine& engine)
    : _assets(engine.Assets()),
      _factories{engine.ApplicationScope(), engine.Scenes()},
      _logic(engine, _assets, _factories) {
    ComponentRegistry& components = engine.Components();
    components.AddBehaviours<GameCoreView, LandingScene, CoreLogicInstaller>();
    RegisterShellComponents(components);
    RegisterGardenComponents(components);
    RegisterHiveComponents(components);
    RegisterWorldComponents(components);
    RegisterStoryComponents(components);
    RegisterHudComponents(components);
    RegisterDevToolsComponents(components);

    Scope& scope = engine.ApplicationScope();
    _logic.InstallBindings(scope);
    _factories.InstallBindings(scope);
    _assets.InstallBindings(scope);
    // Starts the game, so every binding has to be in place by now.
    _logic.Initialize();
}

Game::~Game() {
    _logic.engine.Shutdown();
    // A guard that one service still holds must not give back to another that is destroyed before it.
    _logic.sceneLoader.EndRun();
}

}  // namespace Quillmere
