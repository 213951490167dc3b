#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

#include "world/friends/ForestFriendData.h"
#include "world/friends/ForestFriendManagerSaveData.h"

namespace Quillmere {

class DataStore;
class ForestFriendManager;

// The player's friendship with one character. It changes through the ForestFriendManager, except that the
// friend's home uses up the day's boon.
class ForestFriend {
public:
    // Makes friends and hands them to the manager. An unknown ID, level or boon throws.
    class Factory {
    public:
        Factory(ForestFriendManager& forestFriendManager, const DataStore& dataStore)
            : _forestFriendManager(forestFriendManager), _dataStore(dataStore) {}

        std::shared_ptr<ForestFriend> Create(const std::string& entityID) const;
        std::shared_ptr<ForestFriend> Create(const ForestFriendSaveData& saveData) const;

    private:
        ForestFriendManager& _forestFriendManager;
        const DataStore& _dataStore;
    };

    // How often each item was given, by its ID.
    using GiftCounts = tsl::ordered_map<std::string, int>;

    ForestFriendSaveData GetSaveData() const;

    const std::string& EntityID() const { return _data.ID; }
    const ForestFriendData& Data() const { return _data; }

    // 0 until the player first calls.
    int FriendshipLevel() const { return _friendshipLevel; }
    const FriendshipLevelData& LevelData() const { return _data.FriendshipLevelData[_friendshipLevel]; }
    // Towards this level's target.
    int FriendshipPoints() const { return _friendshipPoints; }

    VisitBoon NextVisitBoon() const { return _nextVisitBoon; }
    void SetNextVisitBoon(VisitBoon boon) { _nextVisitBoon = boon; }

    // Both oldest first.
    const std::vector<ForestFriendRequest>& ActiveRequests() const { return _activeRequests; }
    const std::vector<std::string>& VisitNoteQueue() const { return _visitNoteQueue; }
    const GiftCounts& GiftedItemLookup() const { return _giftedItemLookup; }

private:
    friend class ForestFriendManager;

    ForestFriend(const ForestFriendSaveData& saveData, const ForestFriendData& data);

    void CountGift(const std::string& itemID);
    void AddPoints(std::int64_t points);
    // Spends this level's target on the next level, if there is one and the points suffice.
    bool TryLevelUp();

    const ForestFriendData& _data;
    int _friendshipPoints;
    int _friendshipLevel;
    VisitBoon _nextVisitBoon;
    std::vector<ForestFriendRequest> _activeRequests;
    std::vector<std::string> _visitNoteQueue;
    GiftCounts _giftedItemLookup;
};

}  // namespace Quillmere
