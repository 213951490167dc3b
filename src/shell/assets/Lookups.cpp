/*
 * Answers the config tables' lookups by scanning from the front. FindEntry gives null for an
 * unknown key, and RequireEntry builds on it but throws instead. Colours and sprites use the
 * throwing form; the other lookups turn null into an empty optional.
 */
#include "shell/assets/Lookups.h"

#include "engine/base/Strings.h"

namespace Quillmere {
namespace {

// The key field comes as a member pointer because the tables name theirs differently. The result
// points into the table, so it must not be kept across a change to the vector.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& table, std::string Entry::* field, std::string_view key) {
    const auto found = std::ranges::find(table, key, field);
    return found == table.end() ? nullptr : &*found;
}

template <class Entry>
const Entry& RequireEntry(const std::vector<Entry>& table, std::string_view key) {
    if (const Entry* entry = FindEntry(table, &Entry::ID, key)) return *entry;
    throw InvalidOperationError("The lookup has no entry for \"{}\".", key);
}

}  // namespace

Color ColorPalette::operator[](std::string_view key) const {
    return RequireEntry(Colors, key).Color;
}

const Sprite& SpriteLookup::Get(std::string_view key, AssetStore& assets) const {
    return assets.Get<Sprite>(Sprite::AddressOf(RequireEntry(Sprites, key).Sprite));
}

std::optional<std::string> BuildingSceneLookup::GetEntry(std::string_view buildingID) const {
    const auto* entry =
        FindEntry(BuildingSceneLookupTable, &BuildingSceneLookupEntry::buildingID, buildingID);
    return entry ? std::optional(entry->sceneName) : std::nullopt;
}

// "Bee Balm" becomes "BEEBALM". Only spaces are dropped, so a hyphen stays.
std::string FlowerLookupEntry::SeedLookupName() const {
    std::string name = ToUpper(FlowerName);
    std::erase(name, ' ');
    return name;
}

// Returns a copy, which stays valid when the table changes.
std::optional<FlowerLookupEntry> FlowerLookup::GetEntry(std::string_view flowerID) const {
    const auto* entry = FindEntry(FlowerLookupTable, &FlowerLookupEntry::FlowerID, flowerID);
    return entry ? std::optional(*entry) : std::nullopt;
}

std::optional<std::string> ItemBundleExpeditionLookup::GetEntry(std::string_view itemBundleID) const {
    const auto* entry =
        FindEntry(ItemBundleExpeditionLookupTable, &ItemBundleExpeditionLookupEntry::BundleID, itemBundleID);
    return entry ? std::optional(entry->ExpeditionSiteName) : std::nullopt;
}

}  // namespace Quillmere
