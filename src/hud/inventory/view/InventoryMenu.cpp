/*
 * Keeps a list of rows in step with the held items and filters it by the active tab. Start picks
 * the first tab and registers for the load; BuildMenu then makes the rows, and SetupView chooses
 * the opening tab and title. After that, inventory changes go through RefreshRow and tab taps
 * through SwitchTabs, and both ask the active tab's Filter which rows to show. The installer at
 * the end supplies the row and card factories and the named parent of the card.
 */
#include "hud/inventory/view/InventoryMenu.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/EventBus.h"
#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "garden/grid/view/GardenView.h"
#include "shell/scenes/SceneLoader.h"
#include "world/friends/view/ForestFriendFunctionGeneric.h"

namespace Quillmere {

void InventoryMenu::Init(const DataStore& dataStore, GameCore& gameCore, Inventory& inventory,
                         EventBus& eventBus, InventoryItemView::Factory& itemViewFactory,
                         SceneLoader& sceneLoader) {
    _dataStore = &dataStore;
    _gameCore = &gameCore;
    _inventory = &inventory;
    _eventBus = &eventBus;
    _itemViewFactory = &itemViewFactory;
    _sceneLoader = &sceneLoader;
}

void InventoryMenu::ReadFields(Fields& fields) {
    fields.Require("sceneAssistant", _sceneAssistant);
    fields.Require("scrollContent", _scrollContent);
    fields.Require("tabs", _tabs);
    fields.Require("titleText", _titleText);
    // Start reaches for the tabs at 0 and 1 without checking.
    if (_tabs.size() < 2) fields.RequireText("tabs").Fail("two tabs or more");
    fields.Offer("ClosePanel", this, &InventoryMenu::ClosePanel);
}

void InventoryMenu::Start() {
    _activeTab = &*_tabs[0];
    _activeTab->SetTabSelected(true);
    _tabs[1]->SetTabSelected(false);
    _gameCore->AddLoadListener(Bind(&InventoryMenu::BuildMenu));
    Listen(_inventory->OnItemChanged, [this](const std::string& category, const std::string& itemID, int,
                                             int count) { RefreshRow(category, itemID, count); });
    for (const Handle<InventoryTab>& tab : _tabs) {
        Listen(tab->OnTabSelected, [this](InventoryTab* selected) { SwitchTabs(*selected); });
    }
    if (auto* garden = GetEngine().Scenes().Find<GardenView>(); garden && garden->ActiveEntityStatusPanel) {
        garden->ActiveEntityStatusPanel->GetNode().Destroy();
    }
}

void InventoryMenu::OnDestroy() {
    _backgroundTap = {};
}

void InventoryMenu::BuildMenu() {
    for (const Handle<InventoryTab>& tab : _tabs) {
        // The cast finds the gift tab by its type, wherever it stands in the list. With none, the
        // pointer stays null and SetupView leaves the active tab as it is.
        if (auto* giftable = dynamic_cast<GiftableItemTab*>(&*tab)) {
            _giftableTab = giftable;
            break;
        }
    }
    // This must come before the rows are made, because MakeRow hands the friend's ID to a row at
    // its creation.
    if (auto* home = GetEngine().Scenes().Find<ForestFriendFunctionGeneric>())
        _forestFriendID = home->ForestFriendID();
    _backgroundTap = _eventBus->AddListener(GlobalEventType::BackgroundTap, Bind(&InventoryMenu::ClosePanel));
    const auto held = _inventory->GetItems(InventoryCategoryType::Item);
    for (const std::string& itemID : held.Keys()) MakeRow(itemID);
    // The rows have to exist by now, since SwitchTabs filters the ones already in the map.
    SetupView();
}

void InventoryMenu::SetupView() {
    const std::string sceneName = _sceneLoader->CurrentSceneName();
    if (sceneName.empty()) return;
    if (_giftableTab) {
        if (InventoryItemView::IsForestFriendScene(sceneName)) {
            SwitchTabs(*_giftableTab);
        } else {
            _giftableTab->GetNode().SetActive(false);
        }
    }
    SetTitle();
}

void InventoryMenu::SwitchTabs(InventoryTab& tab) {
    _activeTab->SetTabSelected(false);
    _activeTab = &tab;
    _activeTab->SetTabSelected(true);
    for (const auto& [itemID, row] : _rows) {
        if (row) row->GetNode().SetActive(_activeTab->Filter(itemID));
    }
    SetTitle();
}

void InventoryMenu::SetTitle() {
    _titleText->SetText(_activeTab == _giftableTab ? GIFTABLE_ITEMS_TITLE : ALL_ITEMS_TITLE);
}

void InventoryMenu::RefreshRow(const std::string& category, const std::string& itemID, int newCount) {
    if (category != InventoryCategoryType::Item) return;
    // A changed item gets a new row instead of new text, because a row reads its count once, when
    // it starts. Going from 3 to 2 destroys the old row and makes another; going to 0 stops after
    // the destroy. The erased entry's successor goes to the end of the map.
    if (const auto row = _rows.find(itemID); row != _rows.end()) {
        if (row->second) row->second->GetNode().Destroy();
        _rows.erase(row);
    }
    if (newCount < 1) return;
    MakeRow(itemID);
    // MakeRow takes no account of the tab, so an item worth no points that changes under the gift
    // tab has to be hidden here.
    _rows.at(itemID)->GetNode().SetActive(_activeTab->Filter(itemID));
}

void InventoryMenu::MakeRow(const std::string& itemID) {
    _rows[itemID] = &_itemViewFactory->Create(itemID, *_scrollContent, _forestFriendID);
}

std::vector<std::string> InventoryMenu::ShownItems() const {
    std::vector<std::string> shown;
    for (Node* child : _scrollContent->Children()) {
        // A destroyed row can still be among the children, so dying nodes are passed over along
        // with those hidden by the tab.
        if (!child->IsActive() || child->IsDying()) continue;
        if (auto* row = child->Get<InventoryItemView>()) shown.push_back(row->ItemID());
    }
    return shown;
}

void InventoryMenu::ClosePanel() {
    _sceneAssistant->RequestClose();
}

void InventoryMenuInstaller::ReadFields(Fields& fields) {
    fields.Require("scrollContent", _scrollContent);
    fields.Require("giftItemTooltipTransform", _giftItemTooltipTransform);
    fields.Read("itemTemplate", _itemTemplate);
    fields.Read("tooltipTemplate", _tooltipTemplate);
}

void InventoryMenuInstaller::InstallBindings(Scope& scope) {
    // The handle is copied into the inner lambda and tested at each call, so a parent destroyed
    // later gives a clear error instead of a bad reference.
    const auto under = [](Handle<Node> parent) {
        return [parent]() -> Node& {
            if (!parent) throw InvalidOperationError("The inventory's parent of new objects has gone.");
            return *parent;
        };
    };
    scope.Own(std::make_unique<InventoryItemView::Factory>(scope, _itemTemplate, under(_scrollContent)));
    scope.Own(std::make_unique<GiftItemTooltip::Factory>(scope, _tooltipTemplate,
                                                         under(_giftItemTooltipTransform)));
    // This name must match the one in the Named parameter of InventoryItemView::Init.
    scope.Bind(*_giftItemTooltipTransform, "GiftItemTooltipTransform");
}

}  // namespace Quillmere
