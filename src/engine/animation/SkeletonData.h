#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/Color.h"

namespace Quillmere {

// A cut-out figure as its file under Animations/ describes it. Lengths are design pixels, y up.
struct SkeletonData {
    // A bone or a piece in the setup pose. A bone is a part without a picture.
    struct Part {
        std::string name;
        std::optional<std::size_t> parent;  // always an earlier part
        glm::vec2 position{};
        float rotation = 0;
        glm::vec2 scale{1};
        float opacity = 1;  // fades the parts on it as well
        Color color;
        const Sprite* sprite = nullptr;
    };
    // The parts that it replaces, by index.
    using Skin = std::map<std::size_t, Part>;

    std::string address;
    float pixelsPerUnit = 256;
    float mixSeconds = 0.15f;
    std::vector<Part> parts;
    std::vector<std::size_t> backToFront;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Clip, std::less<>> clips;

    // "Bees/Gardener" has the address "Assets/Animations/Bees/Gardener"; its file's name adds ".xml".
    static std::string AddressOf(std::string_view name);
    static std::unique_ptr<SkeletonData> Load(AssetStore& assets, const std::string& address);
};

}  // namespace Quillmere
