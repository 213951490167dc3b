#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/AssetStore.h"

namespace Quillmere {

// A baked picture's measures. Its pixels stay on disk until it is first drawn.
struct Sprite {
    std::string address;
    glm::vec2 size{};  // design pixels: the UI's own units
    glm::vec2 pivot{0.5f};
    Edges border;  // the rim that nine-slicing does not stretch
    float pixelsPerUnit = 1;
    // Texels of the full copy per design pixel; 0 where the index does not say, until it is read.
    float density = 0;
    // Baked copies, each half as wide as the one before: "UI/Card@2.png", then "UI/Card@4.png".
    std::size_t copies = 1;
    // Of the copies' files, which the bake chooses; the address keeps ".png" whatever it is.
    std::string extension = "png";

    // "UI/Card" is at "Assets/Sprites/UI/Card.png".
    static std::string AddressOf(std::string_view name);
    static std::unique_ptr<Sprite> Load(AssetStore& assets, const std::string& address);

    // The copy at that level: 0 is the full one, "UI/Card"; then "UI/Card@2", one pixel for two of it.
    static std::string CopyName(std::string_view name, std::size_t level);
    // Where the copy at that level lies.
    std::string CopyAddress(std::size_t level) const;

    // The picture round its pivot, in world units.
    Rect WorldRect() const { return {-pivot * size / pixelsPerUnit, (1.0f - pivot) * size / pixelsPerUnit}; }
};

}  // namespace Quillmere
