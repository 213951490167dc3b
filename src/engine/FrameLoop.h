#pragma once

#include "engine/Engine.h"

namespace Quillmere {

// Drives an engine from a window: its events, the pace of frames, and sleep while it is minimised.
class FrameLoop {
public:
    FrameLoop(Engine& engine, Window& window);

    // Runs and shows one frame, or while minimised sleeps a little. A frame whose pictures are still being
    // read is drawn again, without running the game, until it can be shown whole. False once the window has
    // been closed; the application has then gone to the background.
    bool Step();

private:
    void TakeEvents(std::chrono::milliseconds patience);
    void WaitForNextFrame();

    Engine& _engine;
    Window& _window;
    const Clock& _clock;
    std::chrono::nanoseconds _lastFrame;
    bool _isClosed = false;
};

}  // namespace Quillmere
