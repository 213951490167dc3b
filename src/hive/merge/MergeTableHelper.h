#pragma once

#include <string>

namespace Quillmere {

class DataStore;

// What the game's data says about an item on the merge table.
class MergeTableHelper {
public:
    explicit MergeTableHelper(const DataStore& dataStore) : _dataStore(dataStore) {}

    bool IsItemMergeable(const std::string& itemID) const;
    // A tap takes it into the inventory. That is everything but the ordinary items that merge.
    bool IsItemCollectable(const std::string& itemID) const;
    // What clearing it is worth; 0 for anything without an item record.
    float GetNectarValue(const std::string& itemID) const;

private:
    const DataStore& _dataStore;
};

}  // namespace Quillmere
