#pragma once

#include "core/progress/EnergyTuning.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/Scope.h"
#include "garden/bees/BeeActionsDurations.h"
#include "garden/bees/BeeAnimations.h"
#include "shell/assets/Lookups.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/device/WebPages.h"
#include "shell/scenes/SceneCollection.h"
#include "world/expeditions/ExpeditionColours.h"

namespace Quillmere {

// The configuration under Config/, read once for the application's life. A missing or malformed file throws:
// without the list of scenes there is not even an error dialog to show.
struct GlobalAssetInstaller {
    SceneCollection sceneCollection;
    FlowerLookup flowerLookup;
    BeeActionsDurations beeActionsDurations;
    BuildingSceneLookup buildingSceneLookup;
    ItemBundleExpeditionLookup itemBundleExpeditionLookup;
    EnergyTuning energyTuning;
    ExpeditionColours expeditionColours;
    HapticFeedbackSounds hapticFeedbackSounds;
    ColorPalette rarityColors;
    SpriteLookup uiIcons;
    BeeAnimations beeAnimations;
    WebPages webPages;

    explicit GlobalAssetInstaller(AssetStore& assets);
    void InstallBindings(Scope& scope) const;
};

}  // namespace Quillmere
