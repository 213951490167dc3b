/*
 * Draws the hive's queue of bundles as a tray with one slot per kind, and opens a bundle when its
 * slot is clicked. The queue belongs to the hive manager; the collections here are rebuilt from it
 * on each refresh. An inventory change leads straight to a refresh, while a click goes through the
 * hive manager first and refreshes afterwards. Init has to run before Start, which uses its
 * pointers at once.
 */
#include "hive/bundles/view/ItemBundleUI.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "engine/scene/Fields.h"
#include "hive/bundles/HiveManager.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

void ItemBundleUI::Init(Inventory& inventory, const DataStore& dataStore, HiveManager& hiveManager,
                        HapticFeedbackManager& hapticFeedbackManager, BundleTraySlot::Factory& slotFactory) {
    _inventory = &inventory;
    _dataStore = &dataStore;
    _hiveManager = &hiveManager;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _slotFactory = &slotFactory;
}

void ItemBundleUI::ReadFields(Fields& fields) {
    fields.Require("itemBundleHolderContent", _itemBundleHolderContent);
    fields.Require("tray", _tray);
}

void ItemBundleUI::Start() {
    Listen(_inventory->OnItemChanged,
           [this](const std::string&, const std::string&, int, int) { Refresh(); });
    Refresh();
}

// Bundles are grouped by ID in order of first appearance: a queue of A, B, A leaves three entries
// in _allItemBundles, counts A as 2 and B as 1, and makes two slots.
void ItemBundleUI::Refresh() {
    _allItemBundles.clear();
    _itemBundlesCount.clear();
    _allBundleIcons.clear();
    const HiveManager::BundleQueue& queue = _hiveManager->ProcessedItemBundleDataList();
    for (const ProcessedItemBundleData& bundle : queue) {
        _allItemBundles.push_back(bundle.BundleID);
        const auto counted = std::ranges::find(_itemBundlesCount, bundle.BundleID, &ItemAmount::ItemID);
        if (counted == _itemBundlesCount.end()) {
            _itemBundlesCount.push_back({bundle.BundleID, 1});
        } else {
            ++counted->Amount;
        }
    }
    // The old slots go before new ones are made. _allBundleIcons was emptied above, so it holds no
    // handle to a slot destroyed here.
    _itemBundleHolderContent->DestroyAllChildren();
    for (const ItemAmount& entry : _itemBundlesCount) {
        BundleTraySlot& slot = _slotFactory->Create(entry.ItemID, entry.Amount);
        slot.GetNode().SetParent(*_itemBundleHolderContent);
        slot.Listen(slot.AddToMergeTableClicked, Bind(&ItemBundleUI::AddToMergeTable));
        _allBundleIcons[entry.ItemID] = &slot;
    }
    // Each begun bundle hangs a tag at its kind, with what it gives next.
    for (const ProcessedItemBundleData& bundle : queue) {
        // This needs the finished map, hence the second pass over the queue. Two begun bundles of
        // one kind each add a tag to the same slot.
        const auto icon = _allBundleIcons.find(bundle.BundleID);
        if (!bundle.IsPartialyOpened || icon == _allBundleIcons.end() || !icon->second) continue;
        if (const std::optional<std::string> next = bundle.PeekNextItemID())
            icon->second->AddNextItemTag(*next);
    }
    // The slots are built even while the merge table is locked; only the tray around them is
    // hidden.
    _tray->SetActive(_hiveManager->MergeTableUnlocked());
}

void ItemBundleUI::AddToMergeTable(const std::string& itemID) {
    const HiveManager::BundleQueue& queue = _hiveManager->ProcessedItemBundleDataList();
    // Searched from the back, so with A1, B, A2 queued a click on A takes A2.
    const auto last =
        std::ranges::find(queue | std::views::reverse, itemID, &ProcessedItemBundleData::BundleID);
    // A click on a kind that has since left the queue does nothing.
    if (last == (queue | std::views::reverse).end()) return;
    const ProcessedItemBundleData& bundle = *last;
    // The makeshift bundle holds only what was carried in loose; there is nothing in it to roll.
    if (bundle.BundleID != HiveManager::MAKESHIFT_BUNDLE_ID && bundle.CurrentBundleContents.empty())
        _hiveManager->generateBundleContents(bundle, _dataStore->ItemBundleData().Get(bundle.BundleID));
    _hiveManager->TryToOpen(bundle);
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::MediumImpact);
    Refresh();
}

}  // namespace Quillmere
