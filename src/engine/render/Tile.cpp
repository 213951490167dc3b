/*
 * Reads and checks one legend entry, then answers for it: which picture a cell shows and what a
 * property holds. The picture is picked by a hash of the cell, so the choice repeats without being
 * stored.
 */
#include "engine/render/Tile.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Quillmere {
namespace {

// Negative coordinates wrap to unsigned. The shifts bring high bits down, since the remainder
// taken in SpriteAt leans on the low ones.
std::uint32_t Hash(glm::uvec2 cell) {
    std::uint32_t hash = cell.x * 0x9e3779b1u + cell.y * 0x85ebca77u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    return hash ^ hash >> 16;
}

}  // namespace

Tile Tile::Read(Fields& fields) {
    Tile tile;
    const std::optional<FieldText> key = fields.Text("key");
    if (key) {
        // In a layer's rows a dot is an empty cell and blanks are dropped, so neither could be
        // found as a key.
        if (key->text.size() != 1 || key->text == "." || key->text == " ")
            key->Fail("one character other than \".\"");
        tile.key = key->text.front();
    }
    // A tile with a key may go unnamed and is then called by its key.
    const FieldText name = key ? fields.Text("name").value_or(*key) : fields.RequireText("name");
    tile.name = name.text;
    tile.origin = name.source.origin;
    fields.Read("sprite", tile.sprites);
    fields.Read("template", tile.spawns);

    for (const std::string& property : fields.Get<std::vector<std::string>>("properties")) {
        const std::vector<std::string_view> sides = Split(property, '=');
        if (sides.size() != 2) fields.RequireText("properties").With(property).Fail("name=value");
        tile.properties.emplace(sides[0], sides[1]);
    }
    return tile;
}

const Sprite* Tile::SpriteAt(glm::ivec2 cell) const {
    return sprites.empty() ? nullptr : sprites[Hash(cell) % sprites.size()];
}

const std::string& Tile::Property(std::string_view property) const {
    const auto found = properties.find(property);
    if (found == properties.end())
        origin.Fail(fmt::format("the tile \"{}\" needs the property \"{}\"", name, property));
    return found->second;
}

}  // namespace Quillmere
