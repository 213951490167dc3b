#pragma once

#include <vector>

#include "engine/platform/desktop/Sdl.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Quillmere {

// The yardstick: the swarm as a plain SDL program would draw it, with no engine in between.
class BareSdl {
public:
    BareSdl();

    void DrawFrame();
    const char* RendererName() const;

    // Milliseconds from no window to a bare window's first frame, drawn: what a launch is measured against.
    static double FirstFrame();
    // Waits until what has been presented is really drawn; presenting offscreen does not.
    static void FinishDrawing();
    // A minimised program's whole loop.
    static void Idle();
    static void SendMinimize();

private:
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Renderer> _renderer;
    std::vector<SDL_Texture*> _pictures;
    std::uint64_t _frame = 0;
};

}  // namespace Quillmere
