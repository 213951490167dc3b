#pragma once

#include <tsl/ordered_map.h>

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/KeyNotFoundError.h"
#include "core/data/BaseData.h"

namespace Quillmere {

// The records of one kind, in file order and by exact ID. Where an ID repeats, the later record is found.
template <std::derived_from<BaseData> T>
class DataProvider {
public:
    const std::vector<T>& Items() const { return _items; }
    auto AllItemIDs() const { return std::views::keys(_itemLookup.values_container()); }

    bool Contains(std::string_view id) const { return TryGet(id) != nullptr; }
    // A record found by its ID stays where it is, also when a restart loads the data again.
    const T* TryGet(std::string_view id) const {
        const auto found = _itemLookup.find(std::string(id));
        return found == _itemLookup.end() ? nullptr : &found->second;
    }
    const T& Get(std::string_view id) const {
        if (const T* item = TryGet(id)) return *item;
        throw KeyNotFoundError(id);
    }

    // Both throw ArgumentError for a record without an ID.
    void SetItems(std::vector<T> items) {
        _items.clear();
        for (T& item : items) AddItem(std::move(item));
    }
    void AddItem(T item) {
        if (item.ID.empty()) throw ArgumentError("Items were added containing an item with an invalid ID.");
        _itemLookup.insert_or_assign(item.ID, item);
        _items.push_back(std::move(item));
    }

private:
    std::vector<T> _items;
    tsl::ordered_map<std::string, T> _itemLookup;
};

}  // namespace Quillmere
