#pragma once

#include "core/wiring/Game.h"
#include "support/EngineTest.h"

namespace Quillmere {

// The real game on the files it ships with, a second into a new game.
struct ShippedGameTest : EngineTest {
    Game game{engine};

    ShippedGameTest() {
        random.values = {1};  // without cutscenes
        RunSeconds(1);
    }
};

}  // namespace Quillmere
