/*
 * Builds the address of a picture from an ID and asks the asset store for it, handing the answer
 * to a callback. The path rules format a name and pass it through Path, which turns it into a
 * sprite address; the one-line loaders pair such a rule with LoadSpriteAsync. Flower and tree
 * paths also need the growth stage and the shared random source, so they are not static.
 * LoadAssetAsync takes other asset types and throws where the store answers null.
 */
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scope.h"
#include "shell/assets/GrowStage.h"

namespace Quillmere {
class DataStore;
}

namespace Quillmere::inline AssetManagement {

// The two looks of a marker on the overworld.
struct MarkerSprites {
    const Sprite* BaseSprite = nullptr;
    const Sprite* CantStartSprite = nullptr;
};

// Turns the game's IDs into pictures. Answers come in a later frame, so a view passes a callback made with
// Bind. A single picture that is missing is a warning, and the placeholder stands in for it.
class AssetLoader {
public:
    using ID = std::string_view;
    using Handler = const std::function<void(const Sprite*)>&;  // never given null
    using SpriteMap = std::unordered_map<std::string, const Sprite*, IgnoreCase, IgnoreCase>;

    // Keeps references only, so the store, the data, the random source and the log must all
    // outlive the loader.
    AssetLoader(AssetStore& assets, const DataStore& dataStore, Random& random, Log& log)
        : _assets(assets), _dataStore(dataStore), _random(random), _log(log) {}

    // Expects a finished address, such as the path rules below return, not a bare ID.
    void LoadSpriteAsync(const std::string& address, Handler then);
    // The icon of anything that the inventory can hold.
    void GetBasicIconSpriteForIDAsync(const std::string& assetID, Handler then);

    // These have no placeholder. A batch leaves out what is missing, and does not answer when all is.
    void LoadSpritesAsync(std::vector<std::string> addresses, std::function<void(const SpriteMap&)> then);
    void LoadMarkerAsync(const std::string& markerID, std::function<void(const MarkerSprites&)> then);
    void LoadDefaultEntitySpriteAsync(Handler then);
    // T cannot be deduced from a lambda, so a caller that passes one names the type:
    // LoadAssetAsync<T>(...).
    template <class T>
    void LoadAssetAsync(const std::string& address, std::function<void(const T*)> then) {
        // Address and callback are captured by value, because the answer arrives after this call
        // has returned and the caller's arguments may be gone by then.
        _assets.LoadAsync<T>(address, [address, then](const T* asset) {
            // Thrown inside the store's callback, so the error surfaces where the answer is
            // delivered, not at the call that asked. The callback itself therefore never sees
            // null.
            if (!asset) throw Error("Asset {} of type {} could not be loaded!", address, NameOf(typeid(T)));
            then(asset);
        });
    }

    // The ID is the whole path here, with no folder in front.
    static std::string GetRootSpritePath(ID id) { return Path("{}", id); }
    static std::string GetBeePath(ID id) { return Path("Characters/Bees/{}", id); }
    static std::string GetBeeRankBadgePath(ID id) { return Path("BeeRankBadges/{}", id); }
    static std::string GetItemPath(ID id) { return Path("Items/{}", id); }
    static std::string GetSeedPath(ID id) { return Path("FlowerSeeds/{}", id); }
    static std::string GetMinePath(ID id) { return Path("Mines/{}", id); }
    static std::string GetEntityActionMakerPath(ID id) { return Path("UI/ActionMarkers/{}", id); }
    static std::string GetWorkshopBuildingPath(ID id) { return Path("Buildings/Workshops/{}", id); }
    static std::string GetVillagerHouseBuildingPath(ID id) { return Path("Buildings/VillagerHouses/{}", id); }
    static std::string GetExpeditionSitePath(ID id) { return Path("ExpeditionSites/{}", id); }
    // "Lulu" gives "ForestFriendsIcons/Lulu_ICON" before Path makes an address of it.
    static std::string GetForestFriendIconPath(ID id) { return Path("ForestFriendsIcons/{}_ICON", id); }
    static std::string GetSparkleSpritePath(ID id) { return Path("UI/FlowerMenu/{}-sparkle", id); }
    // The number is not padded: 3 gives "HiveSprites/HiveSprite_3".
    static std::string GetHiveSpritePath(int number) { return Path("HiveSprites/HiveSprite_{}", number); }
    // "Hive" gives "Markers/HiveMarkerBG", or "Markers/HiveMarkerBGCantStart" for the outline.
    static std::string GetMarkerPath(ID id, bool isOutline) {
        return Path("Markers/{}MarkerBG{}", id, isOutline ? "CantStart" : "");
    }
    static std::string GetBeeStatusPortraitPath(ID id, std::string_view status) {
        return Path("UI/HUD/BeeStatusPortrait/BeeStatus_{}_{}", id, status);
    }
    // Two calls with the same arguments can differ, since a grown flower's picture is drawn at
    // random. A caller that must show the same picture again has to keep the address. A seedling
    // is fixed: "Rose" with a count of 0 gives "Flowers/Rose/grow_1", and with 7 it gives
    // "Flowers/Rose/grow_4".
    std::string GetFlowerPath(ID id, GrowStage stage, int interactionCount) {
        return Path("Flowers/{}/{}", id, GrowStageHelper::GetSuffix(stage, interactionCount, _random));
    }
    // Same suffix rule as for flowers: a seedling "Oak" with a count of 2 gives
    // "Trees/Oak/grow_3".
    std::string GetTreePath(ID id, GrowStage stage, int interactionCount) {
        return Path("Trees/{}/{}", id, GrowStageHelper::GetSuffix(stage, interactionCount, _random));
    }

    // The ID is a view that is read only while the address is built, so its text need not live
    // until the picture arrives.
    void LoadRootSpriteAsync(ID id, Handler then) { LoadSpriteAsync(GetRootSpritePath(id), then); }
    void LoadBeeSpriteAsync(ID id, Handler then) { LoadSpriteAsync(GetBeePath(id), then); }
    void LoadBeeRankBadgeSpriteAsync(ID id, Handler then) { LoadSpriteAsync(GetBeeRankBadgePath(id), then); }
    void LoadItemSpriteAsync(ID id, Handler then) { LoadSpriteAsync(GetItemPath(id), then); }
    void LoadSeedSpriteAsync(ID id, Handler then) { LoadSpriteAsync(GetSeedPath(id), then); }
    void LoadMineSpriteAsync(ID id, Handler then) { LoadSpriteAsync(GetMinePath(id), then); }
    void LoadEntityActionMarkerSpriteAsync(ID id, Handler then) {
        LoadSpriteAsync(GetEntityActionMakerPath(id), then);
    }
    void LoadWorkshopBuildingSpriteAsync(ID id, Handler then) {
        LoadSpriteAsync(GetWorkshopBuildingPath(id), then);
    }
    void LoadVillagerHouseBuildingSpriteAsync(ID id, Handler then) {
        LoadSpriteAsync(GetVillagerHouseBuildingPath(id), then);
    }
    void LoadExpeditionSiteSpriteAsync(ID id, Handler then) {
        LoadSpriteAsync(GetExpeditionSitePath(id), then);
    }
    void LoadForestFriendIconSpriteAsync(ID id, Handler then) {
        LoadSpriteAsync(GetForestFriendIconPath(id), then);
    }
    void LoadSparkleSpriteAsync(ID id, Handler then) { LoadSpriteAsync(GetSparkleSpritePath(id), then); }
    void LoadHiveSpriteAsync(int number, Handler then) { LoadSpriteAsync(GetHiveSpritePath(number), then); }
    void LoadBeeStatusPortraitSpriteAsync(ID id, std::string_view status, Handler then) {
        LoadSpriteAsync(GetBeeStatusPortraitPath(id, status), then);
    }
    // Stage and variant are settled now, not when the picture arrives, so a plant that grows in
    // the meantime needs a new load.
    void LoadFlowerSpriteAsync(ID id, GrowStage stage, int interactionCount, Handler then) {
        LoadSpriteAsync(GetFlowerPath(id, stage, interactionCount), then);
    }
    void LoadTreeSpriteAsync(ID id, GrowStage stage, int interactionCount, Handler then) {
        LoadSpriteAsync(GetTreePath(id, stage, interactionCount), then);
    }

private:
    // fmt::format_string checks the rule against the types of its parts when it is compiled, so
    // rules must be literals and a placeholder without a part does not build.
    template <class... Parts>
    static std::string Path(fmt::format_string<const Parts&...> rule, const Parts&... parts) {
        return Sprite::AddressOf(fmt::format(rule, parts...));
    }

    std::optional<std::string> IconPath(const std::string& assetID) const;
    void LoadPlaceholderFor(std::string_view missing, Handler then);

    AssetStore& _assets;
    const DataStore& _dataStore;
    // A grown plant's path takes one draw and a seedling's none, so asking for paths shifts the
    // sequence for whatever else shares this source.
    Random& _random;
    Log& _log;
};

}  // namespace Quillmere::inline AssetManagement
