/*
 * Declares the boxed portrait and the factory that makes it ready to show. Create makes an
 * instance from the template and runs it through SetupRewardFromData, so the caller gets a
 * portrait already filled with its item and amount. The remaining public methods adjust a portrait
 * after that.
 */
#pragma once

#include "core/items/ItemAmount.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

class DataStore;
class GardenManager;
class Inventory;
class SceneLoader;
class Tooltip;

// A boxed item with its name and an amount badge, whose button explains the item in a tooltip. The level-up
// dialog lists its rewards with it.
class ItemPortraitBoxDisplay final : public Component {
public:
    class Factory : public TemplateFactory<ItemPortraitBoxDisplay> {
    public:
        using TemplateFactory::TemplateFactory;

        ItemPortraitBoxDisplay& Create(const ItemAmount& itemAmount) const {
            return Make().SetupRewardFromData(itemAmount);
        }
        // Scales the portrait's root node, so the name and badge beneath it grow or shrink with
        // the icon.
        ItemPortraitBoxDisplay& Create(const ItemAmount& itemAmount, glm::vec2 itemScale) const {
            ItemPortraitBoxDisplay& portrait = Create(itemAmount);
            portrait.GetNode().SetScale(itemScale);
            return portrait;
        }
    };

    void Init(AssetLoader& assetLoader, DataStore& dataStore, SceneLoader& sceneLoader, Inventory& inventory,
              GardenManager& gardenManager);

    const std::string& ItemID() const { return _itemID; }
    int ItemAmount() const { return _itemAmount; }

    void Setup(const std::string& itemID, int amount);
    // Returns the portrait so that Create can make, fill and return it in one expression. The type
    // needs its namespace here because the ItemAmount getter hides it inside this class.
    ItemPortraitBoxDisplay& SetupRewardFromData(const Quillmere::ItemAmount& itemAmount) {
        Setup(itemAmount.ItemID, itemAmount.Amount);
        return *this;
    }

    // Setup hides this box, so turn it on after Setup, not before.
    void ActivateBonusDisplayBox(bool active) { _bonusDisplayBox->SetActive(active); }
    void DisplayToolTip(bool display) { _displayToolTipButton->SetEnabled(display); }
    void SetTextColour();
    void ChangeItemOpacityIfCannotAfford();
    void OnButtonClick();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    // Borrowed from Init and null until it runs; Setup already needs the data store, loader and
    // garden.
    AssetLoader* _assetLoader = nullptr;
    DataStore* _dataStore = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    Inventory* _inventory = nullptr;
    GardenManager* _gardenManager = nullptr;

    Handle<Image> _rewardImage;
    Handle<Node> _amountRoot;
    Handle<Text> _amountText;
    Handle<Node> _bonusDisplayBox;
    Handle<Button> _displayToolTipButton;
    Handle<Text> _nameText;

    Handle<Tooltip> _toolTipDisplay;
    std::string _itemName;
    std::string _itemUseDescription;
    std::string _itemGetDescription;
    std::string _itemID;
    int _itemAmount = 0;
};

}  // namespace Quillmere
