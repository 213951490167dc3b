#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Element.h"

namespace Quillmere {

class Fields;
class Template;

// One entry of a tile layer's legend: what a cell can hold.
struct Tile {
    std::string name;
    std::optional<char> key;
    std::vector<const Sprite*> sprites;
    const Template* spawns = nullptr;
    std::map<std::string, std::string, std::less<>> properties;
    Origin origin;

    static Tile Read(Fields& fields);

    // Always the same one for a cell; null for a tile without a picture.
    const Sprite* SpriteAt(glm::ivec2 cell) const;
    // A missing property is an error in the tile's file.
    const std::string& Property(std::string_view property) const;
};

// For the components of a template that a tile spawns. They hear this after Init and before OnCreate.
class ITileObject {
public:
    virtual void OnPlaced(glm::ivec2 cell, const Tile& tile) = 0;

protected:
    ~ITileObject() = default;
};

}  // namespace Quillmere
