/*
 * Reads every configuration record from its own JSON file while being constructed, and later binds
 * the records to a scope.
 */
#include "core/wiring/GlobalAssetInstaller.h"

#include "engine/base/Json.h"

namespace Quillmere {

GlobalAssetInstaller::GlobalAssetInstaller(AssetStore& assets) {
    const auto read = [&assets](std::string_view name, auto& record) {
        // EnergyTuning, for one, is read from Assets/Config/EnergyTuning.json, so a name given
        // below has to match its file exactly.
        const std::string address = fmt::format("Assets/Config/{}.json", name);
        Json::Read(JsonValue::Parse(assets.Get<TextAsset>(address).text, address), record);
    };
    read("SceneCollection", sceneCollection);
    read("FlowerLookup", flowerLookup);
    read("BeeActionsDurations", beeActionsDurations);
    read("BuildingSceneLookup", buildingSceneLookup);
    read("ItemBundleExpeditionLookup", itemBundleExpeditionLookup);
    read("EnergyTuning", energyTuning);
    read("ExpeditionColours", expeditionColours);
    read("HapticFeedbackSounds", hapticFeedbackSounds);
    read("RarityColors", rarityColors);
    read("UIIcons", uiIcons);
    read("BeeAnimations", beeAnimations);
    read("WebPages", webPages);
}

void GlobalAssetInstaller::InstallBindings(Scope& scope) const {
    scope.BindAll(sceneCollection, flowerLookup, beeActionsDurations, buildingSceneLookup,
                  itemBundleExpeditionLookup, energyTuning, expeditionColours, hapticFeedbackSounds);
    // A ColorPalette or a SpriteLookup does not say by its type what it is for, so these two are
    // bound under a name as well.
    scope.Bind(rarityColors, "RarityColors");
    scope.Bind(uiIcons, "UIIcons");
    scope.BindAll(beeAnimations, webPages);
}

}  // namespace Quillmere
