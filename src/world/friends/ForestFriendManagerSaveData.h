/*
 * Carries the friends' progress and the waiting visits into a save and back. Each struct is
 * followed by a Boost.Describe list, through which generic code can walk its members by name. A
 * member left out of that list is invisible to such code, so a new field belongs in both places.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "core/items/ItemAmount.h"
#include "core/save/SerializableDateTime.h"
#include "world/friends/ForestFriendRequest.h"

namespace Quillmere {

// What a friend has in store for the player's next call. Saves hold the number.
enum class VisitBoon { None, Quip, Request, Gift };

struct ForestFriendSaveData {
    int FriendshipPoints = 0;
    int FriendshipLevel = 0;
    std::string EntityID;
    ItemCollection GiftedItemAmounts;
    std::vector<std::string> VisitNoteQueue;
    // Saved as its number, so reordering VisitBoon would change what existing saves mean: a stored
    // 3 reads as Gift.
    VisitBoon NextVisitBoon = VisitBoon::None;
    std::vector<ForestFriendRequest> ActiveRequests;
};
BOOST_DESCRIBE_STRUCT(ForestFriendSaveData, (),
                      (FriendshipPoints, FriendshipLevel, EntityID, GiftedItemAmounts, VisitNoteQueue,
                       NextVisitBoon, ActiveRequests))

// The note and the gift that a friend has left for the player.
struct ForestFriendVisitData {
    std::string ForestFriendID;
    std::string ForestFriendMessage;
    ItemAmount Gift;

    bool operator==(const ForestFriendVisitData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ForestFriendVisitData, (), (ForestFriendID, ForestFriendMessage, Gift))

struct ForestFriendManagerSaveData {
    std::vector<ForestFriendSaveData> ForestFriendListSaveData;
    // Also holds a visit whose note is open but whose gift is unpaid, so quitting before the
    // dialog closes does not lose it.
    std::vector<ForestFriendVisitData> UncollectedForestFriendGifts;
    SerializableDateTime LastForestFriendVistCollected;
    SerializableDateTime LastDateBoonsRefreshed;
};
BOOST_DESCRIBE_STRUCT(ForestFriendManagerSaveData, (),
                      (ForestFriendListSaveData, UncollectedForestFriendGifts, LastForestFriendVistCollected,
                       LastDateBoonsRefreshed))

}  // namespace Quillmere
