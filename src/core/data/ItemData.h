#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/BaseData.h"

namespace Quillmere {

// What an item's record holds both in the file and in the game.
struct ItemProperties : BaseData {
    std::string Name;
    std::string Plural;
    std::string UseDescription;  // what it is for
    std::string GetDescription;  // where to get it
    // Neither an absent nor an empty one merges, but an item with an empty one has a tooltip on the table.
    std::optional<std::string> MergeResultID;
    float HCValue = 0;
    int FriendshipPoints = 0;
    std::string Rarity;
    std::vector<std::string> ItemTypes;
    std::vector<std::string> ItemTraits;
    std::vector<std::string> SourceIDs;
};
BOOST_DESCRIBE_STRUCT(ItemProperties, (BaseData),
                      (Name, Plural, UseDescription, GetDescription, MergeResultID, HCValue, FriendshipPoints,
                       Rarity, ItemTypes, ItemTraits, SourceIDs))

struct ItemDataRaw : ItemProperties {
    std::string LocationID;
    std::string SceneID;
};
BOOST_DESCRIBE_STRUCT(ItemDataRaw, (ItemProperties), (LocationID, SceneID))

// An item or a currency.
struct ItemData : ItemProperties {
    // Where the guide sends a player who is looking for it.
    std::optional<std::string> LocationID;
    std::optional<std::string> SceneID;

    bool IsMergeable() const { return MergeResultID && !MergeResultID->empty(); }

    static ItemData Refine(const ItemDataRaw& raw);
};

// One of the ItemTypes, with the words in which a forest friend asks for it.
struct ItemTypeTagData : BaseData {
    std::string ItemTypeRequestText;
};
BOOST_DESCRIBE_STRUCT(ItemTypeTagData, (BaseData), (ItemTypeRequestText))

}  // namespace Quillmere
