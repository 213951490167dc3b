#pragma once

#include "core/items/ItemAmount.h"
#include "core/wiring/Forward.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "shell/widgets/ItemPortraitDisplay.h"

namespace Quillmere {

class DataStore;
class Inventory;

// One thing for sale: an item for a price in other items.
struct PuchaseMenuItem {
    std::string ResultID;
    ItemCollection CostList;
};

// One offer of the purchase menu, with its price and the button that pays it.
class PurchaseMenuCell final : public Component {
public:
    class Factory : public TemplateFactory<PurchaseMenuCell> {
    public:
        using TemplateFactory::TemplateFactory;

        PurchaseMenuCell& Create(PuchaseMenuItem puchaseMenuItem) const {
            return Make([&](PurchaseMenuCell& cell) { cell._offer = std::move(puchaseMenuItem); });
        }
    };

    void Init(AssetLoader& assetLoader, const DataStore& dataStore, Inventory& inventory,
              AnalyticsManager& analyticsManager, HapticFeedbackManager& hapticFeedbackManager,
              ItemPortraitDisplay::Factory& itemPortraitFactory);

    const PuchaseMenuItem& Offer() const { return _offer; }
    bool CanBuy() const { return _buyButton->IsInteractable(); }

    // False when the price is no longer held: a second tap can land before the menu has caught up.
    bool HandlePurchaseButton();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Fill();

    AssetLoader* _assetLoader = nullptr;
    const DataStore* _dataStore = nullptr;
    Inventory* _inventory = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    ItemPortraitDisplay::Factory* _itemPortraitFactory = nullptr;

    Handle<Image> _resultIcon;
    Handle<Text> _titleText;
    Handle<Text> _subtitleText;
    Handle<Button> _buyButton;
    Handle<AttentionBadgeUI> _attentionBadge;
    Handle<Node> _costContainer;
    Handle<Node> _newLabel;
    PuchaseMenuItem _offer;
};

}  // namespace Quillmere
