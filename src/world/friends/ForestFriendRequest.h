#pragma once

#include <algorithm>
#include <string>

#include "core/data/ItemData.h"
#include "engine/base/Strings.h"

namespace Quillmere {

// An errand: a friend's wish for one item, or for any item of one type.
struct ForestFriendRequest {
    std::string RequestID;
    bool IsStoryLineRequest = false;  // the player cannot clear it

    bool DoesItemFulfillRequest(const ItemData& itemData) const {
        return itemData.ID == RequestID || std::ranges::count(itemData.ItemTypes, RequestID) > 0;
    }

    bool operator==(const ForestFriendRequest& other) const {
        return EqualsIgnoreCase(RequestID, other.RequestID);
    }
};
BOOST_DESCRIBE_STRUCT(ForestFriendRequest, (), (RequestID, IsStoryLineRequest))

}  // namespace Quillmere
