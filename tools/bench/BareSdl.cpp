/*
 * Draws the swarm straight through SDL, and offers the bench a timed first frame, an idle wait and
 * a minimise event. The constructor uploads the pictures once, so a frame only places and copies
 * them. Both drawing paths end in FinishDrawing, so that a caller's clock includes the drawing
 * itself.
 */
#include "BareSdl.h"

#include <SDL.h>

#include <chrono>

#include "Measure.h"
#include "Swarm.h"
#include "engine/platform/desktop/SdlGraphics.h"

namespace Quillmere {

BareSdl::BareSdl()
    : _window(OpenHiddenWindow("offscreen", "", Swarm::SCREEN)),
      _renderer(OwnSdl(SDL_CreateRenderer(_window.get(), -1, 0), SDL_DestroyRenderer, "start drawing")) {
    for (int i = 0; i < Swarm::PICTURES; ++i) {
        // These raw textures belong to the renderer: SDL_DestroyRenderer frees them along with it.
        _pictures.push_back(
            SDL_CreateTextureFromSurface(_renderer.get(), ToSurface(Swarm::Picture(i)).get()));
        SDL_SetTextureScaleMode(_pictures.back(), SDL_ScaleModeLinear);
    }
}

void BareSdl::DrawFrame() {
    ++_frame;
    SDL_RenderClear(_renderer.get());
    for (int i = 0; i < Swarm::SPRITES; ++i) {
        // Positions are offsets from the middle: on a screen 1000 wide, a picture 100 wide with
        // offset 0 starts at 450.
        const glm::vec2 corner =
            glm::vec2(Swarm::SCREEN - Swarm::PICTURE_SIZE) / 2.0f + Swarm::Position(i, _frame);
        const SDL_FRect place{corner.x, corner.y, Swarm::PICTURE_SIZE, Swarm::PICTURE_SIZE};
        SDL_RenderCopyF(_renderer.get(), _pictures[i % Swarm::PICTURES], nullptr, &place);
    }
    SDL_RenderPresent(_renderer.get());
    FinishDrawing();
}

const char* BareSdl::RendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    return info.name;
}

double BareSdl::FirstFrame() {
    const auto start = Stopwatch::now();
    const SdlPointer<SDL_Window> window = OpenHiddenWindow("offscreen", "", Swarm::SCREEN);
    const SdlPointer<SDL_Renderer> renderer =
        OwnSdl(SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer, "start drawing");
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
    FinishDrawing();
    // The result is computed before the renderer and then the window are destroyed, so closing
    // them is not in the time.
    return MillisecondsSince(start);
}

void BareSdl::FinishDrawing() {
    // The function is looked up at run time; where the lookup gives null, there is no wait.
    if (void* finish = SDL_GL_GetProcAddress("glFinish")) reinterpret_cast<void (*)()>(finish)();
}

void BareSdl::Idle() {
    SDL_Event event;
    // Sleeps for up to a second, but an event ends the wait early and is taken off the queue.
    SDL_WaitEventTimeout(&event, 1000);
}

void BareSdl::SendMinimize() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
}

}  // namespace Quillmere
