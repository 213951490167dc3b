#pragma once

#include <chrono>
#include <future>

#include "engine/platform/Graphics.h"
#include "engine/platform/desktop/Sdl.h"
#include "engine/platform/desktop/SteadyStart.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Quillmere {

// Makes a window that is not shown yet, and keeps SDL's video running for as long as it lasts.
// `drivers` is a list for SDL to choose from, separated by commas; it counts only while no other window is
// open.
SdlPointer<SDL_Window> OpenHiddenWindow(const char* drivers, const char* title, glm::ivec2 size);

// Draws into a window with OpenGL, or with SDL's software renderer where there is none.
// ReadPixels must come before Present.
//
// A software OpenGL takes as long to start as five frames or so, and may do so on a thread of its own while
// the game loads, from the first wait with a patience on. The threads of the game's own should be running by
// then: starting one waits while the driver's libraries load. The window is best left alone until it has
// started.
//
// A frame's draw calls wait for its end. Where its start holds steady over frames, it is drawn once on a
// canvas and copied, and only the rest of each frame is drawn.
class SdlGraphics final : public Graphics {
public:
    enum class Start { Now, Aside };

    SdlGraphics(SDL_Window& window, bool vsync, Start start = Start::Now);

    bool HasStarted() const override { return _renderer != nullptr; }
    void AwaitStart() override;
    // Waits up to `patience` for the renderer, starting it aside where it has not begun; whether it has
    // started. Throws where it could not start.
    bool AwaitStart(std::chrono::milliseconds patience);

    // In pixels, of which a dense display has more than the window's own size says.
    glm::ivec2 Size() const;
    // Whether presenting waits for the display's next frame.
    bool WaitsForDisplay() const { return _waitsForDisplay; }
    // The system has wiped what was drawn on textures: the kept start is drawn again once steady.
    void ForgetCanvas() { _steady.Forget(); }
    // How many times a start has been drawn on the canvas to be kept.
    int KeptStarts() const { return _keptStarts; }

    TextureID CreateTexture(glm::ivec2 size) override;
    void DestroyTexture(TextureID texture) override;
    void Upload(TextureID texture, glm::ivec2 upperLeft, const Bitmap& bitmap) override;
    void Clear(Color color) override;
    void Draw(TextureID texture, std::span<const Vertex> vertices, std::span<const int> indices,
              const std::optional<Rect>& clip) override;
    Bitmap ReadPixels() override;
    void Present() override;

private:
    SdlPointer<SDL_Renderer> Open() const;
    void TakeOver(SdlPointer<SDL_Renderer> renderer);
    SDL_Texture* Find(TextureID texture) const;
    bool SetClip(const std::optional<Rect>& clip);
    void ClearNow(Color color);
    void DrawNow(TextureID texture, std::span<const Vertex> vertices, std::span<const int> indices,
                 const std::optional<Rect>& clip);
    // The held calls' triangles from one count to another.
    void DrawHeld(std::size_t from, std::size_t to);
    // Draws the frame held so far, keeping its start where it holds steady.
    void EndFrame();
    // Before a texture changes or goes: the frame held so far is drawn as it is, since it may use that
    // texture, and the canvas may no longer hold what its calls would draw.
    void LetTexturesChange();
    // False where it cannot.
    bool DrawStartOnCanvas(std::size_t end);

    SDL_Window& _window;
    const bool _vsync;
    SdlPointer<SDL_Renderer> _renderer;
    std::future<SdlPointer<SDL_Renderer>> _starting;
    glm::ivec2 _startingSize{};           // the window's, while the renderer starts
    std::vector<SDL_Texture*> _textures;  // the renderer's to destroy; null where one was destroyed
    bool _straightAlpha = false;          // the software renderer cannot blend premultiplied colours
    void (*_finishDrawing)() = nullptr;   // set where presenting waits for nothing
    bool _waitsForDisplay = false;
    bool _keepsStarts = false;  // where the renderer can draw on a texture just as on the window
    bool _isHolding = false;    // a frame's calls wait for its end
    SteadyStart _steady;
    SdlPointer<SDL_Texture> _canvas;
    int _keptStarts = 0;
};

}  // namespace Quillmere
