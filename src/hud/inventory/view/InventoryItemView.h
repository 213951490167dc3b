#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/inventory/view/GiftItemTooltip.h"
#include "shell/assets/AssetLoader.h"
#include "shell/assets/Lookups.h"
#include "shell/widgets/GuideTooltip.h"

namespace Quillmere {

class DataStore;
class ForestFriendManager;
class Inventory;
class SceneLoader;

// One held item in the inventory menu: its picture, count, rarity border and sparkles, and in a friend's home
// a heart if the friend is known to love it. A tap offers it as a gift there, and explains it elsewhere.
class InventoryItemView final : public Component {
public:
    static constexpr const char* GUIDE_TOOLTIP_SCENE = GuideTooltip::SCENE_NAME;

    class Factory : public TemplateFactory<InventoryItemView> {
    public:
        using TemplateFactory::TemplateFactory;

        InventoryItemView& Create(const std::string& itemID, Node& itemContainerParent,
                                  const std::optional<std::string>& forestFriendID) const;
    };

    void Init(const Inventory& inventory, const DataStore& dataStore, AssetLoader& assetLoader,
              SceneLoader& sceneLoader, GiftItemTooltip::Factory& giftItemTooltipFactory,
              const ForestFriendManager& forestFriendManager,
              Named<const ColorPalette, "RarityColors"> rarityColors,
              Named<Node, "GiftItemTooltipTransform"> giftItemTooltipParent);

    // A home's scene name says so, in any letter case.
    static bool IsForestFriendScene(const std::string& sceneName);

    const std::string& ItemID() const { return _itemID; }
    bool ShowsHeart() const { return _heartImage->GetNode().IsActive(); }
    void OnButtonClick();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    bool IsInForestFriendScene() const;
    void SetUpGuideTooltip();

    const Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    AssetLoader* _assetLoader = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    GiftItemTooltip::Factory* _giftItemTooltipFactory = nullptr;
    const ForestFriendManager* _forestFriendManager = nullptr;
    const ColorPalette* _rarityColors = nullptr;
    Node* _giftItemTooltipParent = nullptr;

    Handle<Text> _titleText;
    Handle<Image> _itemImage;
    Handle<Image> _borderImage;
    Handle<Text> _quantityText;
    Handle<Button> _button;
    Handle<Image> _heartImage;
    Handle<Node> _sparklesHolder;
    std::vector<Handle<Node>> _raritySparkles;  // common, uncommon, rare, epic, legendary

    std::string _itemID;
    std::optional<std::string> _forestFriendID;
    int _friendshipPoints = 0;
};

}  // namespace Quillmere
