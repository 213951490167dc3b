#pragma once

#include "engine/Engine.h"

namespace Quillmere {

// Drives an engine from a window: its events, the pace of frames, and sleep while it is minimised.
//
// Frames come at the display's own pace where showing one waits for the display, and otherwise at the pace
// the game asks for, 60 a second unless it asks, never faster than the display. A frame that would look
// the same as the one on the screen is run but not drawn, and where it leaves a scene to load or has asked
// for haste, the next one follows at once.
class FrameLoop {
public:
    // Where neither the display nor the game sets the pace.
    static constexpr int DEFAULT_FRAME_RATE = 60;

    FrameLoop(Engine& engine, Window& window);

    // Runs and shows one frame, or while minimised sleeps a little. A frame whose pictures are still being
    // read is drawn again, without running the game, until it can be shown whole. False once the window has
    // been closed; the application has then gone to the background.
    bool Step();
    // Frames a second, as the display and the game set them now.
    int FrameRate() const;
    // Those of the frames run that were drawn and shown.
    std::uint64_t FramesDrawn() const { return _framesDrawn; }

private:
    void TakeEvents(std::chrono::milliseconds patience);
    void WaitForNextFrame();

    Engine& _engine;
    Window& _window;
    const Clock& _clock;
    std::chrono::nanoseconds _lastFrame;
    std::chrono::nanoseconds _due;
    bool _isClosed = false;
    bool _mustDraw = true;
    bool _isHurried = true;  // the next frame runs at once, as the first does
    std::uint64_t _framesDrawn = 0;
};

}  // namespace Quillmere
