/*
 * Passes each drawing call on to an SDL device that the first such call makes, together with its
 * hidden window. Later calls share that device, so a texture made by one is known to the next.
 * KeptStarts is the exception: it only looks, and answers 0 while there is no device.
 */
#pragma once

#include "engine/platform/desktop/SdlGraphics.h"

namespace Quillmere {

// Draws as a window would, but needs no display. It costs nothing until it is first used.
class OffscreenGraphics final : public Graphics {
public:
    explicit OffscreenGraphics(glm::ivec2 size) : _size(size) {}

    TextureID CreateTexture(glm::ivec2 size) override { return Device().CreateTexture(size); }
    void DestroyTexture(TextureID texture) override { Device().DestroyTexture(texture); }
    void Upload(TextureID texture, glm::ivec2 upperLeft, const Bitmap& bitmap) override {
        Device().Upload(texture, upperLeft, bitmap);
    }
    void Clear(Color color) override { Device().Clear(color); }
    void Draw(TextureID texture, std::span<const Vertex> vertices, std::span<const int> indices,
              const std::optional<Rect>& clip) override {
        Device().Draw(texture, vertices, indices, clip);
    }
    Bitmap ReadPixels() override { return Device().ReadPixels(); }
    void Present() override { Device().Present(); }
    int KeptStarts() const { return _device ? _device->KeptStarts() : 0; }

private:
    Graphics& Device();

    glm::ivec2 _size;
    // Declared before the device that is built on it, so that it is destroyed after it.
    SdlPointer<SDL_Window> _window;
    std::optional<SdlGraphics> _device;
};

}  // namespace Quillmere
