#include "engine/platform/desktop/SdlGraphics.h"

#include <SDL.h>

#include <limits>

#if __has_feature(address_sanitizer)
// The OpenGL driver keeps a few kilobytes in its globals, which look leaked once SDL has unloaded it.
// Leaving libraries loaded cures that without hiding any leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL loses a kilobyte of D-Bus's when it finds a display but no message bus. We never call D-Bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace Quillmere {
namespace {

constexpr std::size_t ALL = std::numeric_limits<std::size_t>::max();

SDL_BlendMode PremultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Clear pixels take the colour of their most opaque neighbour, or filtering would darken the edges.
std::vector<Pixel> StraightPixels(const Bitmap& bitmap) {
    const auto at = [&](int x, int y) {
        const glm::ivec2 place = glm::clamp({x, y}, glm::ivec2(0), bitmap.size - 1);
        return bitmap.pixels[place.y * bitmap.size.x + place.x];
    };
    std::vector<Pixel> pixels;
    pixels.reserve(bitmap.pixels.size());
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const Pixel own = at(x, y);
            const Pixel source =
                own.a > 0 ? own
                          : std::ranges::max({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}, {},
                                             [](Pixel pixel) { return pixel.a; });
            pixels.emplace_back(glm::u8vec3(Unpremultiply(source)), own.a);
        }
    }
    return pixels;
}

}  // namespace

SdlPointer<SDL_Window> OpenHiddenWindow(const char* drivers, const char* title, glm::ivec2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    CheckSdl(started, "open a display");

    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    CheckSdl(window != nullptr, "open a window");
    return {window, [](SDL_Window* open) {
                SDL_DestroyWindow(open);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

SdlGraphics::SdlGraphics(SDL_Window& window, bool vsync, Start start) : _window(window), _vsync(vsync) {
    if (start == Start::Now) {
        TakeOver(Open());
        return;
    }
    SDL_GetWindowSizeInPixels(&window, &_startingSize.x, &_startingSize.y);
}

SdlPointer<SDL_Renderer> SdlGraphics::Open() const {
    const Uint32 flags = _vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    return OwnSdl(SDL_CreateRenderer(&_window, -1, flags), SDL_DestroyRenderer, "start drawing");
}

bool SdlGraphics::AwaitStart(std::chrono::milliseconds patience) {
    if (_renderer) return true;
    if (!_starting.valid()) {
        _starting = std::async(std::launch::async, [this] {
            // What SDL keeps for each thread, a thread that SDL did not start gives back itself.
            const struct Cleanup {
                ~Cleanup() { SDL_TLSCleanup(); }
            } cleanup;
            SdlPointer<SDL_Renderer> renderer = Open();
            // An OpenGL context is current on one thread at a time: the first call that draws takes it over.
            if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(&_window, nullptr);
            return renderer;
        });
    }
    if (_starting.wait_for(patience) != std::future_status::ready) return false;
    TakeOver(_starting.get());
    return true;
}

void SdlGraphics::AwaitStart() {
    if (_renderer) return;
    TakeOver(_starting.valid() ? _starting.get() : Open());
}

void SdlGraphics::TakeOver(SdlPointer<SDL_Renderer> renderer) {
    _renderer = std::move(renderer);
    _straightAlpha = SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlendMode()) != 0;
    // A screen makes a present wait for the frame before; an offscreen window does not, and a software
    // OpenGL would queue frames faster than it draws them, holding on to each one's memory: over a
    // gigabyte in a few seconds of the garden.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool isOffscreen = driver && std::string_view(driver) == "offscreen";
    if (isOffscreen && std::string_view(info.name).starts_with("opengl"))
        _finishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    // An offscreen window has no display to wait for, whatever the renderer says.
    _waitsForDisplay = !isOffscreen && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The software renderer blends on a canvas a shade apart from how it blends on the window.
    _keepsStarts = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 && !_straightAlpha;
}

glm::ivec2 SdlGraphics::Size() const {
    if (!_renderer) return _startingSize;
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

TextureID SdlGraphics::CreateTexture(glm::ivec2 size) {
    AwaitStart();
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    CheckSdl(texture != nullptr, "make a texture");
    SDL_SetTextureBlendMode(texture, _straightAlpha ? SDL_BLENDMODE_BLEND : PremultipliedBlendMode());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const auto free = std::ranges::find(_textures, nullptr);
    if (free != _textures.end()) {
        *free = texture;
        return static_cast<TextureID>(free - _textures.begin());
    }
    _textures.push_back(texture);
    return static_cast<TextureID>(_textures.size() - 1);
}

void SdlGraphics::DestroyTexture(TextureID texture) {
    LetTexturesChange();
    SDL_DestroyTexture(Find(texture));
    _textures.at(static_cast<std::size_t>(texture)) = nullptr;
}

void SdlGraphics::Upload(TextureID texture, glm::ivec2 upperLeft, const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return;
    LetTexturesChange();
    const std::vector<Pixel> straight = _straightAlpha ? StraightPixels(bitmap) : std::vector<Pixel>();
    const Pixel* pixels = _straightAlpha ? straight.data() : bitmap.pixels.data();
    const SDL_Rect area{upperLeft.x, upperLeft.y, bitmap.size.x, bitmap.size.y};
    CheckSdl(SDL_UpdateTexture(Find(texture), &area, pixels, area.w * int{sizeof(Pixel)}) == 0,
             "fill a texture");
}

void SdlGraphics::Clear(Color color) {
    AwaitStart();
    if (!_keepsStarts) return ClearNow(color);
    _steady.Begin(color, Size());
    _isHolding = true;
}

void SdlGraphics::Draw(TextureID texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const std::optional<Rect>& clip) {
    AwaitStart();
    if (_isHolding) return _steady.Add(texture, vertices, indices, clip);
    DrawNow(texture, vertices, indices, clip);
}

void SdlGraphics::ClearNow(Color color) {
    const glm::vec4 premultiplied = glm::vec4(color.r, color.g, color.b, 1) * color.a;
    const Pixel pixel(glm::round(glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f));
    SDL_SetRenderDrawColor(_renderer.get(), pixel.r, pixel.g, pixel.b, pixel.a);
    SDL_RenderClear(_renderer.get());
}

void SdlGraphics::DrawNow(TextureID texture, std::span<const Vertex> vertices, std::span<const int> indices,
                          const std::optional<Rect>& clip) {
    if (indices.empty() || !SetClip(clip)) return;
    std::vector<Vertex> straight;
    if (_straightAlpha) {
        straight.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : straight) vertex.color = Unpremultiply(vertex.color);
        vertices = straight;
    }
    constexpr int STRIDE = sizeof(Vertex);
    const Vertex& first = vertices.front();
    const int result = SDL_RenderGeometryRaw(_renderer.get(), Find(texture), &first.position.x, STRIDE,
                                             reinterpret_cast<const SDL_Color*>(&first.color), STRIDE,
                                             &first.uv.x, STRIDE, static_cast<int>(vertices.size()),
                                             indices.data(), static_cast<int>(indices.size()), sizeof(int));
    CheckSdl(result == 0, "draw");
}

void SdlGraphics::DrawHeld(std::size_t from, std::size_t to) {
    std::size_t first = 0;  // the count of the call's first triangle
    for (const SteadyStart::Call& call : _steady.Calls()) {
        const std::size_t triangles = call.indices.size() / 3;
        const std::size_t begin = std::clamp(from, first, first + triangles) - first;
        const std::size_t end = std::clamp(to, first, first + triangles) - first;
        if (begin < end)
            DrawNow(call.texture, call.vertices,
                    std::span(call.indices).subspan(3 * begin, 3 * (end - begin)), call.clip);
        first += triangles;
    }
}

void SdlGraphics::EndFrame() {
    if (!std::exchange(_isHolding, false)) return;
    SteadyStart::Plan plan = _steady.End();
    if (plan.drawsStart && !DrawStartOnCanvas(plan.from)) plan = {};
    if (plan.copiesStart) {
        SetClip(std::nullopt);
        CheckSdl(SDL_RenderCopy(_renderer.get(), _canvas.get(), nullptr, nullptr) == 0, "copy the canvas");
    } else {
        ClearNow(_steady.ClearColor());
    }
    DrawHeld(plan.from, ALL);
}

void SdlGraphics::LetTexturesChange() {
    _steady.Forget();
    if (!std::exchange(_isHolding, false)) return;
    ClearNow(_steady.ClearColor());
    DrawHeld(0, ALL);
}

// The canvas is as large as the window's pixels, and a copy of it replaces what it covers. Where the device
// cannot draw on it after all, frames are drawn whole from then on.
bool SdlGraphics::DrawStartOnCanvas(std::size_t end) {
    const glm::ivec2 size = Size();
    glm::ivec2 canvasSize{};
    if (_canvas) SDL_QueryTexture(_canvas.get(), nullptr, nullptr, &canvasSize.x, &canvasSize.y);
    if (canvasSize != size) {
        _canvas.reset();
        if (SDL_Texture* canvas = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                    SDL_TEXTUREACCESS_TARGET, size.x, size.y)) {
            _canvas = {canvas, SDL_DestroyTexture};
            SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);
        }
    }
    if (!_canvas || SDL_SetRenderTarget(_renderer.get(), _canvas.get()) != 0) {
        _keepsStarts = false;
        _steady.Forget();
        _canvas.reset();
        return false;
    }
    try {
        ClearNow(_steady.ClearColor());
        DrawHeld(0, end);
    } catch (...) {
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        _steady.Forget();
        throw;
    }
    CheckSdl(SDL_SetRenderTarget(_renderer.get(), nullptr) == 0, "draw on the window");
    ++_keptStarts;
    return true;
}

Bitmap SdlGraphics::ReadPixels() {
    AwaitStart();
    EndFrame();
    const glm::ivec2 size = Size();
    Bitmap bitmap{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    const SDL_Rect area{0, 0, size.x, size.y};
    const int result = SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32,
                                            bitmap.pixels.data(), size.x * int{sizeof(Pixel)});
    CheckSdl(result == 0, "read the screen");
    return bitmap;
}

void SdlGraphics::Present() {
    AwaitStart();
    EndFrame();
    SDL_RenderPresent(_renderer.get());
    if (_finishDrawing) _finishDrawing();
}

SDL_Texture* SdlGraphics::Find(TextureID texture) const {
    return _textures.at(static_cast<std::size_t>(texture));
}

// False when the clip leaves nothing to draw on.
bool SdlGraphics::SetClip(const std::optional<Rect>& clip) {
    if (!clip) return SDL_RenderSetClipRect(_renderer.get(), nullptr) == 0;
    const Rect visible = clip->Intersection({{0, 0}, Size()});
    const glm::ivec2 corner(glm::round(visible.min));
    const glm::ivec2 size = glm::ivec2(glm::round(visible.max)) - corner;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    return !SDL_RectEmpty(&area) && SDL_RenderSetClipRect(_renderer.get(), &area) == 0;
}

}  // namespace Quillmere
