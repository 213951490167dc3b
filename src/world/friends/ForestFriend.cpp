/*
 * Builds a friendship from an ID or a save record, checks it, and turns it back into a save
 * record. Both factory paths end in the same constructor and then register the friend with the
 * manager, which later drives gifts, points and levels through the private methods here. The
 * static data is held by reference, so the data store must outlive every friend.
 */
#include "world/friends/ForestFriend.h"

#include "core/data/DataStore.h"
#include "engine/base/Numbers.h"
#include "world/friends/ForestFriendManager.h"

namespace Quillmere {

std::shared_ptr<ForestFriend> ForestFriend::Factory::Create(const std::string& entityID) const {
    return Create(ForestFriendSaveData{.EntityID = entityID});
}

// Get runs before anything is built, and the constructor checks the rest, so a bad record throws
// before the manager hears of the friend.
std::shared_ptr<ForestFriend> ForestFriend::Factory::Create(const ForestFriendSaveData& saveData) const {
    const ForestFriendData& data = _dataStore.ForestFriendData().Get(saveData.EntityID);
    // The constructor is private, which rules out make_shared. The nested factory has access to it
    // and can use new.
    const std::shared_ptr<ForestFriend> forestFriend(new ForestFriend(saveData, data));
    _forestFriendManager.RegisterForestFriend(forestFriend);
    return forestFriend;
}

ForestFriend::ForestFriend(const ForestFriendSaveData& saveData, const ForestFriendData& data)
    : _data(data),
      _friendshipPoints(saveData.FriendshipPoints),
      _friendshipLevel(saveData.FriendshipLevel),
      _nextVisitBoon(saveData.NextVisitBoon),
      _activeRequests(saveData.ActiveRequests),
      _visitNoteQueue(saveData.VisitNoteQueue) {
    // LevelData indexes the level list without a check of its own, so the level has to be in range
    // from here on.
    if (_friendshipLevel < 0 || _friendshipLevel > data.HighestLevel())
        throw ArgumentError("{} has no friendship level {}.", data.ID, _friendshipLevel);
    if (_nextVisitBoon < VisitBoon::None || _nextVisitBoon > VisitBoon::Gift)
        throw ArgumentError("{} has no boon {}.", data.ID, static_cast<int>(_nextVisitBoon));
    for (const ItemAmount& gifted : saveData.GiftedItemAmounts) {
        // Entries of zero or less are dropped, so an item's presence in the lookup means it was
        // given at least once. If an item is listed twice, the later amount wins.
        if (gifted.Amount > 0) _giftedItemLookup[gifted.ItemID] = gifted.Amount;
    }
}

ForestFriendSaveData ForestFriend::GetSaveData() const {
    ItemCollection gifted;
    for (const auto& [itemID, count] : _giftedItemLookup) gifted.emplace_back(itemID, count);
    // Filled by position, so the order must match the fields of ForestFriendSaveData.
    return {_friendshipPoints, _friendshipLevel, EntityID(),     std::move(gifted),
            _visitNoteQueue,   _nextVisitBoon,   _activeRequests};
}

void ForestFriend::CountGift(const std::string& itemID) {
    int& count = _giftedItemLookup[itemID];
    // The sum is made in 64 bits, so adding one to the largest int does not overflow before
    // Saturated narrows it.
    count = Saturated(std::int64_t{count} + 1);
}

void ForestFriend::AddPoints(std::int64_t points) {
    _friendshipPoints = Saturated(_friendshipPoints + points);
}

// Gains at most one level per call and keeps the surplus: with a target of 10, 17 points become 7
// on the next level. Level 0 needs no points, and its empty record has a target of 0, so nothing
// is spent on leaving it.
bool ForestFriend::TryLevelUp() {
    const std::int64_t target = LevelData().TargetPoints;
    if (_friendshipLevel == _data.HighestLevel()) return false;
    if (_friendshipLevel > 0 && _friendshipPoints < target) return false;

    AddPoints(-target);
    ++_friendshipLevel;
    return true;
}

}  // namespace Quillmere
