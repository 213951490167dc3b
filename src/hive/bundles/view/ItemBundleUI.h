/*
 * Keeps a tray of bundles in step with the hive's queue. One refresh rebuilds all three
 * collections, so they describe the same moment.
 */
#pragma once

#include "core/items/ItemAmount.h"
#include "hive/bundles/view/BundleTraySlot.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

class DataStore;
class HiveManager;
class Inventory;

// The tray of bundles waiting for the merge table. A tap puts one on the table.
class ItemBundleUI final : public Component {
public:
    void Init(Inventory& inventory, const DataStore& dataStore, HiveManager& hiveManager,
              HapticFeedbackManager& hapticFeedbackManager, BundleTraySlot::Factory& slotFactory);

    void Refresh();
    void AddToMergeTable(const std::string& itemID);
    // Each refresh destroys the slots and makes new ones, so look a slot up here again rather than
    // keep it.
    const std::map<std::string, Handle<BundleTraySlot>>& AllBundleIcons() const { return _allBundleIcons; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    HiveManager* _hiveManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    BundleTraySlot::Factory* _slotFactory = nullptr;

    Handle<Node> _itemBundleHolderContent;
    Handle<Node> _tray;
    // One entry per queued bundle, in queue order, repeats included.
    std::vector<std::string> _allItemBundles;
    // One entry per kind, with the number queued as its amount.
    ItemCollection _itemBundlesCount;
    std::map<std::string, Handle<BundleTraySlot>> _allBundleIcons;
};

}  // namespace Quillmere
