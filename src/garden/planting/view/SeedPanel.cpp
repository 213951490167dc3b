/*
 * Fills one seed's panel from its record and stock, and turns a drag on it into a new Seed. Start
 * relies on the services from Init, the handles from ReadFields and the seed ID from the factory,
 * then sets picture, count, colour, sparkles and label in one pass. OnBeginDrag creates the seed,
 * hands it the pointer and tells the listeners.
 */
#include "garden/planting/view/SeedPanel.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "engine/scene/Fields.h"
#include "garden/grid/GardenManager.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

// Keeps only addresses, so the services must outlive the panel.
void SeedPanel::Init(Inventory& inventory, DataStore& dataStore, Seed::Factory& seedFactory,
                     AssetLoader& assetLoader, Named<const ColorPalette, "RarityColors"> rarityColors,
                     HapticFeedbackManager& hapticFeedbackManager, AnalyticsManager& analyticsManager,
                     TutorialManager& tutorialManager, GardenManager& gardenManager) {
    _inventory = &inventory;
    _dataStore = &dataStore;
    _seedFactory = &seedFactory;
    _assetLoader = &assetLoader;
    _rarityColors = &rarityColors.value;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _analyticsManager = &analyticsManager;
    _tutorialManager = &tutorialManager;
    _gardenManager = &gardenManager;
}

void SeedPanel::ReadFields(Fields& fields) {
    fields.Require("flowerImage", _flowerImage);
    fields.Require("backingBorder", _backingBorder);
    fields.Require("seedQuantityBacking", _seedQuantityBacking);
    fields.Require("seedQuanitiyLabel", _seedQuanitiyLabel);
    fields.Require("selectedEffect", _selectedEffect);
    fields.Require("commonSparkles", _commonSparkles);
    fields.Require("uncommonSparkles", _uncommonSparkles);
    fields.Require("rareSparkles", _rareSparkles);
    fields.Require("epicSparkles", _epicSparkles);
    fields.Require("legendarySparkles", _legendarySparkles);
    fields.Require("newLabelImage", _newLabelImage);
}

void SeedPanel::Start() {
    // A seed without a flower record is allowed: _flowerDiscovered then stays true, so the panel
    // shows the seed's own picture, no new label, no sparkles and an unchanged backing colour.
    const FlowerData* flower = _dataStore->FlowerData().TryGet(_seedID);
    if (flower) _flowerDiscovered = _gardenManager->GetIsFlowerDiscovered(_seedID);
    _assetLoader->LoadSeedSpriteAsync(_flowerDiscovered ? _seedID : FlowerData::FLOWER_UNKNOWN_ID,
                                      _flowerImage->Bind(&Image::SetSprite));
    // Written once; nothing else in this class refreshes the count.
    _seedQuanitiyLabel->SetText(fmt::format("{}", _inventory->GetAmount(_seedID)));
    // Same order as FLOWER_RARITY_LIST, and filled before SetSparkleRarity, which pairs the two by
    // index.
    _sparkles = {_commonSparkles, _uncommonSparkles, _rareSparkles, _epicSparkles, _legendarySparkles};
    const std::string rarity = flower ? flower->Rarity : "";
    if (flower) SetSeedTeirColour((*_rarityColors)[rarity]);
    SetSparkleRarity(rarity);
    _selectedEffect->SetActive(false);
    _newLabelImage->GetNode().SetActive(!_flowerDiscovered);
}

void SeedPanel::SetSeedTeirColour(Color colour) {
    _backingBorder->SetColor(colour);
    _seedQuantityBacking->SetColor(colour);
}

// Lights the entry whose index matches the rarity: RARE matches index 2, so only _rareSparkles
// stays on. An empty or unlisted rarity switches all five off.
void SeedPanel::SetSparkleRarity(std::string_view rarity) {
    for (std::size_t i = 0; i < _sparkles.size(); ++i) {
        _sparkles[i]->GetNode().SetActive(rarity == FlowerData::FLOWER_RARITY_LIST[i]);
    }
}

void SeedPanel::OnBeginDrag(Pointer& pointer) {
    Seed& seed = _seedFactory->Create(_seedID, *_panelCollider);
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::Selection);
    // The new seed gets the pointer before listeners hear of the drag.
    seed.TakeOverInputEvent(pointer);
    OnSeedPanelDragStarted.Raise(this);
    const Tutorial* tutorial = _tutorialManager->MainTutorial();
    // The step is recognised by its title text, so rewording that title silences this event.
    if (tutorial && !tutorial->IsComplete() && tutorial->CurrentStep()->TitleText == "Planting Seedlings") {
        _analyticsManager->LogEvent("StartSeedlingDrag", {{"ItemID", _seedID}});
    }
}

}  // namespace Quillmere
