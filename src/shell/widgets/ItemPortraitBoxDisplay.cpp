#include "shell/widgets/ItemPortraitBoxDisplay.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "garden/grid/GardenManager.h"
#include "garden/plants/FlowerData.h"
#include "shell/assets/AssetLoader.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/widgets/Tooltip.h"

namespace Quillmere {

void ItemPortraitBoxDisplay::Init(AssetLoader& assetLoader, DataStore& dataStore, SceneLoader& sceneLoader,
                                  Inventory& inventory, GardenManager& gardenManager) {
    _assetLoader = &assetLoader;
    _dataStore = &dataStore;
    _sceneLoader = &sceneLoader;
    _inventory = &inventory;
    _gardenManager = &gardenManager;
}

void ItemPortraitBoxDisplay::Setup(const std::string& itemID, int amount) {
    _itemID = itemID;
    _itemAmount = amount;
    // Cleared first so that the previous item's icon does not linger while the new one loads.
    _rewardImage->SetSprite(nullptr);
    const DataStore::BasicDataDetails details = _dataStore->GetBasicDataDetailsForID(itemID);
    _itemUseDescription = details.UseDescription;
    _itemGetDescription = details.GetDescription;

    const auto setSprite = [this](const Sprite* sprite) {
        // The sprite may arrive after Setup has returned, so the image handle is tested again
        // here.
        if (_rewardImage) _rewardImage->SetSprite(sprite);
    };
    // Only flowers can be undiscovered: an ID missing from the flower data passes at once, and the
    // garden is not asked.
    const bool isDiscovered =
        !_dataStore->FlowerData().TryGet(itemID) || _gardenManager->GetIsFlowerDiscovered(itemID);
    if (isDiscovered) {
        _assetLoader->GetBasicIconSpriteForIDAsync(itemID, Bind(setSprite));
        // An amount of 1 takes the singular name and 2 the plural; 0 also takes the singular.
        _itemName = amount < 2 ? details.Name : details.Plural;
    } else {
        _assetLoader->LoadSeedSpriteAsync(FlowerData::FLOWER_UNKNOWN_ID, Bind(setSprite));
        _itemName = "Unknown Flower";
        _itemUseDescription = _itemGetDescription = "Discover flower for more information.";
    }
    _nameText->SetText(_itemName);
    _amountText->SetText(std::to_string(amount));
    // A single item shows no badge; the number appears from 2 upwards.
    _amountRoot->SetActive(amount > 1);
    _bonusDisplayBox->SetActive(false);
}

void ItemPortraitBoxDisplay::SetTextColour() {
    _amountText->SetColor(_inventory->HasAmount(_itemID, _itemAmount) ? Color{0, 0, 0, 1}
                                                                      : Color{1, 0, 0, 1});
}

void ItemPortraitBoxDisplay::ChangeItemOpacityIfCannotAfford() {
    // Only ever dims the icon; nothing here restores the colour once the item becomes affordable.
    if (!_inventory->HasAmount(_itemID, _itemAmount)) _rewardImage->SetColor({0.5f, 0.5f, 0.5f, 0.6f});
}

void ItemPortraitBoxDisplay::OnButtonClick() {
    // Taken at the click and captured by value, so the tooltip is placed by where the portrait
    // stood then.
    const glm::vec2 anchor = GetNode().Position();
    if (_sceneLoader->IsSceneLoaded(Tooltip::SCENE_NAME)) _sceneLoader->RemoveSceneAsync(Tooltip::SCENE_NAME);
    _sceneLoader->AddSceneAsync(Tooltip::SCENE_NAME, Bind([this, anchor](bool) {
                                    Tooltip* tooltip = GetEngine().Scenes().Find<Tooltip>();
                                    // The callback ignores its success flag, because a scene that
                                    // failed to load leaves no tooltip to find.
                                    if (!tooltip) return;
                                    _toolTipDisplay = tooltip;
                                    tooltip->Setup(_itemName,
                                                   _itemUseDescription + "\n" + _itemGetDescription, anchor);
                                }));
}

void ItemPortraitBoxDisplay::ReadFields(Fields& fields) {
    fields.Require("rewardImage", _rewardImage);
    fields.Require("amountRoot", _amountRoot);
    fields.Require("amountText", _amountText);
    fields.Require("bonusDisplayBox", _bonusDisplayBox);
    fields.Require("displayToolTipButton", _displayToolTipButton);
    fields.Require("nameText", _nameText);
}

void ItemPortraitBoxDisplay::OnCreate() {
    Listen(_displayToolTipButton->OnClick, &ItemPortraitBoxDisplay::OnButtonClick);
}

}  // namespace Quillmere
