/*
 * Declares the tooltip component together with the factory that creates it for an item ID. The ID
 * is fixed at creation, Init and ReadFields supply the services and UI parts, and Start then fills
 * the texts and picture from them.
 */
#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/Lookups.h"
#include "shell/widgets/YieldItem.h"

namespace Quillmere {

class DataStore;
class GardenManager;

// What a kind of seed grows into: its name and picture, and the time, energy and yields of its whole life.
class ItemTooltip final : public Component {
public:
    class Factory : public TemplateFactory<ItemTooltip> {
    public:
        using TemplateFactory::TemplateFactory;

        // The ID is set inside the callback given to Make, and not on the returned tooltip,
        // because Start needs it to look up the flower.
        ItemTooltip& Create(std::string itemID) const {
            return Make([&](ItemTooltip& tooltip) { tooltip._itemID = std::move(itemID); });
        }
    };

    void Init(Named<const ColorPalette, "RarityColors"> rarityColors, YieldItem::Factory& yieldItemFactory,
              DataStore& dataStore, AssetLoader& assetLoader, GardenManager& gardenManager);

    const std::string& ItemID() const { return _itemID; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    Handle<Text> _itemName;
    Handle<Image> _itemImage;
    Handle<Node> _yieldLayout;
    Handle<Text> _timeCostLabel;
    Handle<Text> _energyCostLabel;
    std::string _itemID;
    // Kept by address, so the colours must outlive the tooltip.
    const ColorPalette* _rarityColors = nullptr;
    YieldItem::Factory* _yieldItemFactory = nullptr;
    DataStore* _dataStore = nullptr;
    AssetLoader* _assetLoader = nullptr;
    GardenManager* _gardenManager = nullptr;
};

}  // namespace Quillmere
