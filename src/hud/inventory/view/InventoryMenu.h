#pragma once

#include <tsl/ordered_map.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Installer.h"
#include "engine/ui/Text.h"
#include "hud/inventory/view/InventoryItemView.h"
#include "hud/inventory/view/InventoryTab.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"

namespace Quillmere {

class EventBus;
class ForestFriendFunctionGeneric;
class GameCore;
class GardenView;
class Inventory;

// Everything the player holds of the category "Item", under two tabs: all, and what a friend would take. In a
// friend's home it opens on the gifts.
class InventoryMenu final : public Component {
public:
    static constexpr const char* ALL_ITEMS_TITLE = "All Items";
    static constexpr const char* GIFTABLE_ITEMS_TITLE = "Giftable Items";

    void Init(const DataStore& dataStore, GameCore& gameCore, Inventory& inventory, EventBus& eventBus,
              InventoryItemView::Factory& itemViewFactory, SceneLoader& sceneLoader);

    void ClosePanel();
    void SwitchTabs(InventoryTab& tab);
    const InventoryTab* ActiveTab() const { return _activeTab; }
    // In the order they stand.
    std::vector<std::string> ShownItems() const;

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void BuildMenu();
    void SetupView();
    void SetTitle();
    void RefreshRow(const std::string& category, const std::string& itemID, int newCount);
    void MakeRow(const std::string& itemID);

    const DataStore* _dataStore = nullptr;
    GameCore* _gameCore = nullptr;
    Inventory* _inventory = nullptr;
    EventBus* _eventBus = nullptr;
    InventoryItemView::Factory* _itemViewFactory = nullptr;
    SceneLoader* _sceneLoader = nullptr;

    Handle<PlaceholderUISceneAssistant> _sceneAssistant;
    Handle<Node> _scrollContent;
    std::vector<Handle<InventoryTab>> _tabs;
    Handle<Text> _titleText;

    tsl::ordered_map<std::string, Handle<InventoryItemView>> _rows;
    InventoryTab* _activeTab = nullptr;
    InventoryTab* _giftableTab = nullptr;
    std::optional<std::string> _forestFriendID;
    Subscription _backgroundTap;
};

// Offers the menu's rows and the gift card, and the place where the card stands.
class InventoryMenuInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    Handle<Node> _scrollContent;
    Handle<Node> _giftItemTooltipTransform;
    std::string _itemTemplate = "InventoryItem";
    std::string _tooltipTemplate = "GiftItemTooltip";
};

}  // namespace Quillmere
