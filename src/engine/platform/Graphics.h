#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Quillmere {

// Red, green, blue and alpha, premultiplied.
using Pixel = glm::u8vec4;

// A picture in memory, top row first.
struct Bitmap {
    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

struct Vertex {
    glm::vec2 position;  // pixels from the upper left corner, as the device counts them
    Pixel color;
    glm::vec2 uv;  // (0, 0) is the texture's upper left corner
};

enum class TextureID : int {};

// The device that draws textured triangles, with premultiplied alpha and linear filtering.
class Graphics {
public:
    virtual ~Graphics() = default;

    // Whether the device can draw yet. One may start while the game loads, and its window shows nothing
    // until then; a call that draws waits for it, as does AwaitStart.
    virtual bool HasStarted() const { return true; }
    virtual void AwaitStart() {}

    // A texture's content is undefined until it is uploaded. A texture lasts until it is destroyed, or as
    // long as the device; its number may be given to a later one.
    virtual TextureID CreateTexture(glm::ivec2 size) = 0;
    virtual void DestroyTexture(TextureID texture) = 0;
    virtual void Upload(TextureID texture, glm::ivec2 upperLeft, const Bitmap& bitmap) = 0;

    virtual void Clear(Color color) = 0;
    // One draw call. The clip rectangle is in the vertices' coordinates.
    virtual void Draw(TextureID texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const std::optional<Rect>& clip) = 0;
    // What has been drawn since the last Clear.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;
};

}  // namespace Quillmere
