/*
 * Defines the tabs that filter the inventory rows. A tap raises an event carrying the tab, and it
 * is for the listener to call SetTabSelected; the tab does not select itself. Filter decides item
 * by item what stays visible.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillmere {

class DataStore;
class Inventory;

// One tab of the inventory menu, which says which items it lists.
class InventoryTab : public Component {
public:
    using OnTabSelectedHandler = std::function<void(InventoryTab&)>;
    // Carries the tab that was tapped, so one handler can serve several tabs.
    Event<InventoryTab*> OnTabSelected;

    void Init(const Inventory& inventory, const DataStore& dataStore) {
        _inventory = &inventory;
        _dataStore = &dataStore;
    }

    virtual bool Filter(const std::string& itemID) const = 0;
    void OnInventoryTabSelected() { OnTabSelected.Raise(this); }
    void SetTabSelected(bool selected);
    bool IsSelected() const { return _isSelected; }

protected:
    // Dereferences the pointer set by Init, so Init must have run before a filter reads item data.
    const DataStore& Data() const { return *_dataStore; }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    const Inventory* _inventory = nullptr;
    const DataStore* _dataStore = nullptr;
    Handle<Button> _button;
    Handle<Image> _image;
    Color _selectedColour;
    Color _unselectedColour;
    bool _isSelected = false;
};

// Everything held.
class DefaultInventoryTab final : public InventoryTab {
public:
    bool Filter(const std::string&) const override { return true; }
};

// What a friend would take: items worth friendship points.
class GiftableItemTab final : public InventoryTab {
public:
    bool Filter(const std::string& itemID) const override;
};

}  // namespace Quillmere
