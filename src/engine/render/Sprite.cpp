/*
 * Turns the baked index into sprites and names the files of their copies. The index is loaded as
 * an asset of its own, a map by address, and a sprite asset is a copy of its entry there, made
 * without opening the picture. File names are then derived from the sprite's address, a level and
 * the extension.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Json.h"

namespace Quillmere {

BOOST_DESCRIBE_STRUCT(Edges, (), (left, top, right, bottom))

namespace {

struct IndexEntry {
    std::string Name;
    glm::vec2 Size{};
    glm::vec2 Pivot{0.5f};
    Edges Border;
    float PixelsPerUnit = 256;
    float Density = 0;
    int Copies = 1;
    std::string Extension = "png";
};
BOOST_DESCRIBE_STRUCT(IndexEntry, (), (Name, Size, Pivot, Border, PixelsPerUnit, Density, Copies, Extension))

struct IndexFile {
    std::vector<IndexEntry> Items;
};
BOOST_DESCRIBE_STRUCT(IndexFile, (), (Items))

// What the bake says of every picture it made.
struct SpriteIndex {
    std::map<std::string, Sprite> sprites;

    static std::unique_ptr<SpriteIndex> Load(AssetStore& assets, const std::string& address) {
        auto index = std::make_unique<SpriteIndex>();
        // When the file yields nothing, an empty object is parsed in its place.
        const auto file = Json::FromText<IndexFile>(assets.ReadFile(address).value_or("{}"), address);
        for (const IndexEntry& entry : file.Items) {
            const std::string at = Sprite::AddressOf(entry.Name);
            // The values go in by position, so they must keep the order of Sprite's fields. A name
            // listed twice keeps its later entry. Copies are raised to 1 before the cast, which
            // would turn a negative count into a huge one.
            index->sprites[at] = {at,
                                  entry.Size,
                                  entry.Pivot,
                                  entry.Border,
                                  entry.PixelsPerUnit,
                                  entry.Density,
                                  static_cast<std::size_t>(std::max(entry.Copies, 1)),
                                  entry.Extension};
        }
        return index;
    }
};

}  // namespace

std::string Sprite::AddressOf(std::string_view name) {
    return fmt::format("Assets/Sprites/{}.png", name);
}

std::string Sprite::CopyName(std::string_view name, std::size_t level) {
    // The number is two to the power of the level: level 3 of "UI/Card" is "UI/Card@8".
    return level == 0 ? std::string(name) : fmt::format("{}@{}", name, 1 << level);
}

std::string Sprite::CopyAddress(std::size_t level) const {
    const std::string_view stem = std::string_view(address).substr(0, address.rfind('.'));
    return fmt::format("{}.{}", CopyName(stem, level), extension);
}

std::unique_ptr<Sprite> Sprite::Load(AssetStore& assets, const std::string& address) {
    const auto& sprites = assets.Get<SpriteIndex>("Assets/Sprites/index.json").sprites;
    // The address must be spelt just as AddressOf makes it; one that the index lacks gives null.
    const auto found = sprites.find(address);
    return found == sprites.end() ? nullptr : std::make_unique<Sprite>(found->second);
}

}  // namespace Quillmere
