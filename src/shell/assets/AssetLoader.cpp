/*
 * Loads sprites by address, by asset ID or as a marker's pair, and hands them to the caller's
 * callback. A single sprite that cannot be found is replaced by a placeholder with a warning in
 * the log, while markers and the default entity sprite throw instead. An ID becomes an address
 * through its inventory category.
 */
#include "shell/assets/AssetLoader.h"

#include "core/data/DataStore.h"
#include "core/items/InventoryCategoryType.h"

namespace Quillmere::inline AssetManagement {
namespace {

// Expects exactly the two sprites LoadMarkerAsync asked for, keyed by the same paths. With one
// missing, the count is 1 and the error lists the key that did arrive.
MarkerSprites PairUp(const std::string& markerID, const AssetLoader::SpriteMap& sprites) {
    if (sprites.size() != 2) {
        throw InvalidOperationError(
            "Loading a marker returned {} sprites. Expected exactly two sprites. Sprites returned: {}",
            sprites.size(), fmt::to_string(fmt::join(std::views::keys(sprites), ", ")));
    }
    const std::string baseKey = AssetLoader::GetMarkerPath(markerID, false);
    const std::string cantStartKey = AssetLoader::GetMarkerPath(markerID, true);
    // Upper-casing the key makes the search ignore case.
    if (ToUpper(baseKey).find("CANTSTART") != std::string::npos) {
        throw InvalidOperationError(
            "Marker CantStart sprite already found for marker {}. There MUST be only one! Old Key: {}. "
            "New Key: {}",
            markerID, baseKey, cantStartKey);
    }
    return {sprites.at(baseKey), sprites.at(cantStartKey)};
}

}  // namespace

void AssetLoader::LoadSpriteAsync(const std::string& address, Handler then) {
    // The callback uses this loader for the fallback, so the loader has to outlive a pending load.
    _assets.LoadAsync<Sprite>(address, [this, address, then](const Sprite* sprite) {
        sprite ? then(sprite) : LoadPlaceholderFor(address, then);
    });
}

void AssetLoader::GetBasicIconSpriteForIDAsync(const std::string& assetID, Handler then) {
    const auto address = IconPath(assetID);
    // Both branches can end at the placeholder: an ID without a path goes there directly, a path
    // without a sprite goes there from LoadSpriteAsync. The warning names the ID in the first case
    // and the address in the second.
    address ? LoadSpriteAsync(*address, then) : LoadPlaceholderFor(assetID, then);
}

void AssetLoader::LoadSpritesAsync(std::vector<std::string> addresses,
                                   std::function<void(const SpriteMap&)> then) {
    _assets.LoadBatchAsync<Sprite>(std::move(addresses), [then](const AssetStore::Batch<Sprite>& batch) {
        // An empty batch ends here without calling back, so a caller cannot count on an answer.
        if (!batch.empty()) then(SpriteMap(batch.begin(), batch.end()));
    });
}

void AssetLoader::LoadMarkerAsync(const std::string& markerID,
                                  std::function<void(const MarkerSprites&)> then) {
    LoadSpritesAsync({GetMarkerPath(markerID, false), GetMarkerPath(markerID, true)},
                     [markerID, then](const SpriteMap& sprites) { then(PairUp(markerID, sprites)); });
}

void AssetLoader::LoadDefaultEntitySpriteAsync(Handler then) {
    _assets.LoadAsync<Sprite>(Path("Entities/DefaultEntitySprite"), [then](const Sprite* sprite) {
        // There is no placeholder for this sprite; the error is raised inside the load's callback.
        if (!sprite) throw Error("Error loading default entity sprite");
        then(sprite);
    });
}

// Gives no path for an ID that is not filed, or for a category not handled below. Recipes and
// discovery tokens share one icon per category, whatever their ID.
std::optional<std::string> AssetLoader::IconPath(const std::string& assetID) const {
    namespace Category = InventoryCategoryType;
    const auto filed = _dataStore.InventoryCategoryLookup.find(assetID);
    if (filed == _dataStore.InventoryCategoryLookup.end()) return std::nullopt;

    const std::string& category = filed->second;
    if (category == Category::Flower) return GetSeedPath(assetID);
    if (category == Category::Bee) return GetBeePath(assetID);
    if (category == Category::Recipe) return GetItemPath("DEFAULT_RECIPE_ICON");
    if (category == Category::DiscoveryToken) return GetItemPath("DEFAULT_DISCOVERY_ICON");
    for (const char* withOwnIcon :
         {Category::Currency, Category::Item, Category::ItemBundle, Category::UpgradeToken, Category::Tree}) {
        if (category == withOwnIcon) return GetItemPath(assetID);
    }
    return std::nullopt;
}

void AssetLoader::LoadPlaceholderFor(std::string_view missing, Handler then) {
    _log.Warning("Failed to find {}. Falling back to placeholder for now.", missing);
    // Does not go through LoadSpriteAsync, whose own fallback is this method; a missing
    // placeholder would otherwise send the two round in circles.
    LoadAssetAsync<Sprite>(Path("Placeholder/placeholder"), then);
}

}  // namespace Quillmere::inline AssetManagement
