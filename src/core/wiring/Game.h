#pragma once

#include "core/wiring/GlobalLogicInstaller.h"

namespace Quillmere {

// Quillmere on an engine of its own: wires everything up, and starts with that engine's next frame.
class Game {
public:
    explicit Game(Engine& engine);
    // Shuts the engine down while the services still stand. It does not save; going to the background does.
    ~Game();

    GlobalLogicInstaller& Services() { return _logic; }

private:
    GlobalAssetInstaller _assets;
    GlobalFactoryInstaller _factories;
    GlobalLogicInstaller _logic;
};

}  // namespace Quillmere
