/*
 * Declares the widget that shows one item's icon and amount, with a factory that makes it ready to
 * use. Both Create calls end in SetupRewardFromData, which unpacks an ItemAmount and passes it to
 * Setup, the one entry point for the item, the amount and its style. The inline setters after it
 * change the look or behaviour of a portrait that already exists, and act directly on the image,
 * text and button held in handles.
 */
#pragma once

#include "core/items/ItemAmount.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// Forward declarations are enough here, since the header uses these types only through references,
// pointers and handles.
class DataStore;
class GardenManager;
class Inventory;
class GuideTooltip;
class SceneLoader;

enum class ItemPortraitAmountStyle { None = 0, Amount = 1, AmountOwnedOverAmount = 2 };

// An item's icon with its amount, in every cost, reward and ingredient. A tap opens the item's guide, or in
// the hive's bundle list sends the item to the merge table.
class ItemPortraitDisplay final : public Component {
public:
    static constexpr const char* GUIDE_TOOLTIP_SCENE_NAME = "GuideTooltipScene";
    // Half grey at 0.6 alpha, so an icon tinted with it is both dulled and partly see-through.
    static constexpr Color CANNOT_AFFORD_COLOUR{0.5f, 0.5f, 0.5f, 0.6f};
    static constexpr Color SHADOW_COLOUR{0, 0, 0, 0.6f};

    class Factory : public TemplateFactory<ItemPortraitDisplay> {
    public:
        using TemplateFactory::TemplateFactory;

        // Returns the portrait itself, already set up, so a caller can go on to adjust it in the
        // same statement.
        ItemPortraitDisplay& Create(const ItemAmount& itemAmount, ItemPortraitAmountStyle amountStyle,
                                    bool discoveryItemEnabled) const {
            return Make().SetupRewardFromData(itemAmount, amountStyle, discoveryItemEnabled);
        }
        ItemPortraitDisplay& Create(const ItemAmount& itemAmount, glm::vec2 itemScale,
                                    ItemPortraitAmountStyle amountStyle, bool discoveryItemEnabled) const {
            ItemPortraitDisplay& portrait = Create(itemAmount, amountStyle, discoveryItemEnabled);
            // Applied after the other Create has finished. It sets the scale of the whole node, so
            // the amount grows or shrinks with the icon.
            portrait.GetNode().SetScale(itemScale);
            return portrait;
        }
    };

    // The item's ID.
    Event<std::string> AddToMergeTableClicked;

    // Takes references, so each of the five services must exist before a portrait is initialised.
    void Init(AssetLoader& assetLoader, Inventory& inventory, DataStore& dataStore, SceneLoader& sceneLoader,
              GardenManager& gardenManager);

    // The reference points at the portrait's own string. Copy it if it has to outlive the
    // portrait.
    const std::string& ItemID() const { return _itemID; }
    int ItemAmount() const { return _itemAmount; }
    ItemPortraitAmountStyle AmountStyle() const { return _amountStyle; }
    bool ShowCompactAmount() const { return _showCompactAmount; }

    void Setup(const std::string& itemID, int amount, ItemPortraitAmountStyle amountStyle,
               bool discoveryItemEnabled);
    // The namespace is spelled out because the ItemAmount() getter hides the type of the same name
    // inside this class.
    ItemPortraitDisplay& SetupRewardFromData(const Quillmere::ItemAmount& itemAmount,
                                             ItemPortraitAmountStyle amountStyle, bool discoveryItemEnabled) {
        Setup(itemAmount.ItemID, itemAmount.Amount, amountStyle, discoveryItemEnabled);
        return *this;
    }

    // Local units.
    void UseCompactAmount(float xOffset);
    void SetImageOffSet(float xOffset);
    void SetRewardImageAlpha(float alphaValue) { _rewardImage->SetAlpha(alphaValue); }
    // Changes only the words. Whether the compact amount is in use is a separate flag, which this
    // leaves alone.
    void SetCompactText(std::string text) { _compactAmountText->SetText(std::move(text)); }
    void SetInteractionEnabled(bool enabled) { _button->SetEnabled(enabled); }
    // Only records the choice. The button's own enabled state is set apart from it, by
    // SetInteractionEnabled.
    void EnableForMergeTable(bool activated) { _mergeTableEnabled = activated; }
    void SetTextColour();
    void ChangeItemOpacityIfCannotAfford();
    // The shadow colour brings its own alpha of 0.6, so the shape shows as see-through black.
    void TurnIconIntoShadow() { _rewardImage->SetColor(SHADOW_COLOUR); }
    void ApplySettingsForItemBundleUI();
    void SetClickForMoreIconEnabled(bool enabled);

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnSpriteLoaded(const Sprite* sprite);
    void OnButtonClick();
    void SetUpGuideTooltip();
    void ShowAmount();
    // Keeps the icon clear of the count of what is held, when that shows under it.
    void MakeRoomForCount(bool isCountShown);

    // These start as null, so nothing that needs a service may run before Init.
    AssetLoader* _assetLoader = nullptr;
    Inventory* _inventory = nullptr;
    DataStore* _dataStore = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    GardenManager* _gardenManager = nullptr;

    Handle<Image> _rewardImage;
    Handle<Node> _amountRoot;
    Handle<Text> _amountText;
    Handle<Node> _amountWithQuantityRoot;
    Handle<Text> _amountWithQuantityText;
    Handle<Image> _clickForMoreImage;
    Handle<Button> _button;
    Handle<Node> _compactAmountIconRoot;
    Handle<Text> _compactAmountText;
    Handle<Node> _iconRoom;
    // A scale of 1 and a rise of 0 change nothing, so a portrait that is given neither keeps its
    // icon in place.
    float _iconScaleOverCount = 1;
    float _iconRiseOverCount = 0;  // local units
    // A count's figures, where what is held covers what is asked, and where it falls short.
    Color _enoughColour{0, 0, 0, 1};
    Color _shortColour{1, 0, 0, 1};

    Handle<GuideTooltip> _guideTooltip;  // the last one opened from here
    bool _mergeTableEnabled = false;
    std::string _itemID;
    int _itemAmount = 0;
    bool _showCompactAmount = false;
    ItemPortraitAmountStyle _amountStyle = ItemPortraitAmountStyle::None;
    bool _itemDiscovered = true;
};

}  // namespace Quillmere
