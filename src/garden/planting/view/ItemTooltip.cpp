/*
 * Fills in a tooltip for one item ID, once, in Start. A flower not yet discovered keeps its name
 * and picture hidden, but its rarity colour, time, energy and yields are still shown. Pictures are
 * loaded asynchronously, so the texts do not wait for them.
 */
#include "garden/planting/view/ItemTooltip.h"

#include "core/data/DataStore.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Fields.h"
#include "garden/grid/GardenManager.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

void ItemTooltip::Init(Named<const ColorPalette, "RarityColors"> rarityColors,
                       YieldItem::Factory& yieldItemFactory, DataStore& dataStore, AssetLoader& assetLoader,
                       GardenManager& gardenManager) {
    _rarityColors = &rarityColors.value;
    _yieldItemFactory = &yieldItemFactory;
    _dataStore = &dataStore;
    _assetLoader = &assetLoader;
    _gardenManager = &gardenManager;
}

void ItemTooltip::ReadFields(Fields& fields) {
    fields.Require("itemName", _itemName);
    fields.Require("itemImage", _itemImage);
    fields.Require("yieldLayout", _yieldLayout);
    fields.Require("timeCostLabel", _timeCostLabel);
    fields.Require("energyCostLabel", _energyCostLabel);
}

void ItemTooltip::Start() {
    const FlowerData* flower = _dataStore->FlowerData().TryGet(_itemID);
    // An ID with no flower data counts as known. Its sprite is still requested under its own ID
    // before the error below ends the method and leaves the labels untouched.
    const bool isKnown = !flower || _gardenManager->GetIsFlowerDiscovered(_itemID);
    if (isKnown) {
        _assetLoader->LoadFlowerSpriteAsync(_itemID, GrowStage::Active, 0,
                                            _itemImage->Bind(&Image::SetSprite));
    } else {
        _itemName->SetText("Unknown Flower");
        _assetLoader->LoadSeedSpriteAsync(FlowerData::FLOWER_UNKNOWN_ID, _itemImage->Bind(&Image::SetSprite));
    }
    if (!flower) {
        GetLog().Error("ItemTooltip: item {} not found!", _itemID);
        return;
    }
    if (isKnown) _itemName->SetText(flower->Name);
    // Set for discovered and undiscovered flowers alike, so the colour gives away the rarity of an
    // unknown one.
    _itemName->SetColor((*_rarityColors)[flower->Rarity]);
    _timeCostLabel->SetText(
        TimeManager::GetPreviewTimeString(std::chrono::seconds(flower->TotalNurtureTime), true));
    _energyCostLabel->SetText(std::to_string(flower->TotalHarvestEnergy));
    // Adds one yield item per entry; a flower without yields leaves the layout as it was.
    for (const ItemAmount& yield : flower->TotalYieldItemAmounts) {
        _yieldItemFactory->Create(yield.ItemID, yield.Amount).GetNode().SetParent(*_yieldLayout);
    }
}

}  // namespace Quillmere
