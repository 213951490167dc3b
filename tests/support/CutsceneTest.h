#pragma once

#include "story/cutscenes/CutsceneManager.h"
#include "support/ShellTest.h"

namespace Quillmere {

// The shell with cutscenes switched on.
class CutsceneTest : public ShellTest {
protected:
    CutsceneTest() { cutscenes.Setup({}); }

    // Lets the current cutscene open, ends it and lets it close.
    void WatchToTheEnd(bool isOverlay) {
        RunFrames(1);
        cutscenes.OnCustsceneComplete(isOverlay);
        RunFrames(1);
    }

    CutsceneManager cutscenes{loader, collection, hud, engine.Routines(), log};
};

}  // namespace Quillmere
