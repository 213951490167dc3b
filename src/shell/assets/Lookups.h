#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

// Small tables under Config/ for what the data files do not carry. Keys compare exactly; the first match
// wins.
namespace Quillmere::inline Configuration {

// Colours by key. An unknown key is an error.
struct ColorPalette {
    struct ColorEntry {
        std::string ID;
        Quillmere::Color Color;
    };
    std::vector<ColorEntry> Colors;

    Color operator[](std::string_view key) const;
};
BOOST_DESCRIBE_STRUCT(ColorPalette::ColorEntry, (), (ID, Color))
BOOST_DESCRIBE_STRUCT(ColorPalette, (), (Colors))

}  // namespace Quillmere::inline Configuration

namespace Quillmere::inline AssetManagement {

// Pictures by key. An unknown key, or a picture that does not exist, is an error.
struct SpriteLookup {
    struct SpriteEntry {
        std::string ID;
        std::string Sprite;  // as scene files name it: "UI/Icons/Leaf"
    };
    std::vector<SpriteEntry> Sprites;

    const Sprite& Get(std::string_view key, AssetStore& assets) const;
};
BOOST_DESCRIBE_STRUCT(SpriteLookup::SpriteEntry, (), (ID, Sprite))
BOOST_DESCRIBE_STRUCT(SpriteLookup, (), (Sprites))

struct BuildingSceneLookupEntry {
    std::string buildingID;
    std::string sceneName;
};
BOOST_DESCRIBE_STRUCT(BuildingSceneLookupEntry, (), (buildingID, sceneName))

// The scene behind each building's door.
struct BuildingSceneLookup {
    std::vector<BuildingSceneLookupEntry> BuildingSceneLookupTable;

    std::optional<std::string> GetEntry(std::string_view buildingID) const;
};
BOOST_DESCRIBE_STRUCT(BuildingSceneLookup, (), (BuildingSceneLookupTable))

struct FlowerLookupEntry {
    std::string FlowerID;
    std::string FlowerName;

    std::string SeedLookupName() const;
};
BOOST_DESCRIBE_STRUCT(FlowerLookupEntry, (), (FlowerID, FlowerName))

// The display name of each flower.
struct FlowerLookup {
    std::vector<FlowerLookupEntry> FlowerLookupTable;

    std::optional<FlowerLookupEntry> GetEntry(std::string_view flowerID) const;
};
BOOST_DESCRIBE_STRUCT(FlowerLookup, (), (FlowerLookupTable))

struct ItemBundleExpeditionLookupEntry {
    std::string BundleID;
    std::string ExpeditionSiteName;
};
BOOST_DESCRIBE_STRUCT(ItemBundleExpeditionLookupEntry, (), (BundleID, ExpeditionSiteName))

// The expedition site where each bundle is found.
struct ItemBundleExpeditionLookup {
    std::vector<ItemBundleExpeditionLookupEntry> ItemBundleExpeditionLookupTable;

    std::optional<std::string> GetEntry(std::string_view itemBundleID) const;
};
BOOST_DESCRIBE_STRUCT(ItemBundleExpeditionLookup, (), (ItemBundleExpeditionLookupTable))

}  // namespace Quillmere::inline AssetManagement
