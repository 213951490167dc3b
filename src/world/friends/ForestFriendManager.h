#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lifecycle/IRestartable.h"
#include "core/wiring/Forward.h"
#include "engine/base/Event.h"
#include "shell/widgets/AttentionBadgeUI.h"
#include "world/friends/ForestFriend.h"

namespace Quillmere {

class CutsceneManager;
class ExpeditionManager;
class Inventory;
class MilestoneManager;
class ModalDialogManager;
class Random;
class TimeManager;

// Owns the forest friends and every rule of befriending them: gifts and levels, errands, their visits and
// their daily boons.
class ForestFriendManager final : public IRestartable {
public:
    // By friend ID, oldest first.
    using ForestFriends = tsl::ordered_map<std::string, std::shared_ptr<ForestFriend>>;

    static constexpr std::int64_t SECONDS_BETWEEN_FRIEND_VISITS = 72'000;
    static constexpr float FRIENDSHIP_MUTLI_PERFECTGIFT = 2.0f;
    static constexpr int FRIENDSHIP_POINTS_FOR_REQUESTS = 20;
    static constexpr int MIN_FRIEND_LEVEL_FOR_BOON = 1;
    static constexpr float DAILY_PROPORTION_NEW_REQUESTS = 0.33f;
    static constexpr float DAILY_PROPORTION_NEW_GIFTS = 0.33f;
    static constexpr const char* DEFAULT_REQUEST_ITEM_TYPE = "FRUIT";
    static constexpr std::array GENERIC_VISIT_NOTE_MESSAGES = {
        "I received your gift. That’s really kind! Yes, Thank you.",
        "Thanks for the gift. Here is a little help with all the hard work you’re doing. Cheers!",
        "Thanks ever so much. Enjoy this gift in return!",
        "Thanks for the gift. Hope you can make use of this.",
    };

    Event<std::string> OnItemGifted;  // the item's ID
    Event<> OnForestFriendVisit;      // the only one whose listeners a restart drops
    // The friend's ID, and for the last the errand's. Each follows the change.
    Event<std::string> OnForestFriendRequestAdded;
    Event<std::string> OnForestFriendRequestRemoved;
    Event<std::string, std::string> OnForestFriendRequestCompleted;

    ForestFriendManager(const DataStore& dataStore, Inventory& inventory,
                        ModalDialogManager& modalDialogManager, const TimeManager& timeManager,
                        CutsceneManager& cutsceneManager, AnalyticsManager& analyticsManager,
                        const MilestoneManager& milestoneManager, ExpeditionManager& expeditionManager,
                        Random& random);

    // Restores the visits and the dates. The friends come back through their factory.
    void Setup(const ForestFriendManagerSaveData& saveData);
    ForestFriendManagerSaveData GetSaveData() const;
    void Restart() override;
    // Looks for a due visit and a new day, about once a second. Only for a loaded game.
    void Tick(float deltaSeconds);

    // For the factory. Of two friends with one ID the first stays.
    void RegisterForestFriend(const std::shared_ptr<ForestFriend>& forestFriend);
    const ForestFriends& ForestFriendCollection() const { return _allForestFriends; }
    // Throws KeyNotFoundError for a friend whom the map has not brought yet.
    ForestFriend& GetForestFriend(const std::string& forestFriendID) const;
    bool IsForestFriendDiscovered(const std::string& forestFriendID) const;

    AttentionLevel GetAttentionLevelForForestFriend(const std::string& friendID) const;
    // High when the player holds a gift that would fulfil an errand.
    AttentionLevel GetInventoryAttentionLevelForForestFriend(const std::string& forestFriendID) const;
    bool DoesRequireAttention() const;

    // Tells the friend's home that the player has chosen this gift. The home then gives it.
    void OnItemGiftedToFriend(const std::string& itemID) { OnItemGifted.Raise(itemID); }
    // Returns the points gained. An item that is not held throws, and nothing changes.
    int ItemGivenToForestFriend(std::string itemID, std::string forestFriendID);
    // One level at most, however many points there are. Level 0 always steps up.
    void CheckForLevelUp(const std::string& forestFriendID);
    QuipData GetFriendResponseToItem(const std::string& forestFriendID, const std::string& itemID) const;
    bool DoesItemContainPreferredTraits(const std::string& itemID, const std::string& forestFriendID) const;
    bool IsGiftDiscoveredForForestFriend(const std::string& itemID, const std::string& forestFriendID) const;
    bool IsGiftDiscoveredAndPerfect(const std::string& itemID, const std::string& forestFriendID) const;

    // Without a type the friend picks one. The errand exists once its dialog has been closed.
    void AddRequestForForestFriend(const std::string& forestFriendID,
                                   const std::optional<std::string>& predefinedItemType,
                                   bool isStorylineRequest);
    void RemoveForestFriendRequest(const std::string& forestFriendID, const std::string& requestID);
    std::string GetGeneratedRequestTextForItemType(const std::string& itemTypeTag) const;

    // Queues a visit if one is due.
    void ShouldForestFriendVisit();
    // Seconds until the next visit may come; negative once it may.
    std::int64_t TimeLeftUntilFlowerPoolDataReset() const;
    std::optional<ForestFriendVisitData> PeekForestFriendVisitData() const;
    // Shows the oldest visit's note. Closing it pays the gift.
    void ProcessForestFriendVisit();

    void CheckForBoonRefresh();
    void RefreshFirstVisitInbox();
    // Pays at once, and tells of it in a dialog.
    void AddGiftFromForestFriend(const std::string& forestFriendID);

private:
    // As GetForestFriend, but throws InvalidOperationError.
    ForestFriend& KnownFriend(const std::string& forestFriendID) const;
    std::vector<ForestFriend*> BefriendedFriends() const;

    void AnnounceLevel(const ForestFriend& forestFriend);
    std::string DescribeItems(const ItemCollection& items) const;
    std::string PickRequestType(const ForestFriend& forestFriend) const;
    std::string TakeVisitNote(ForestFriend& forestFriend);
    void CheckSavedVisit(const ForestFriendVisitData& visit) const;
    // Takes those who get the boon out of `candidates`.
    void HandOutBoon(VisitBoon boon, int count, std::vector<ForestFriend*>& candidates);

    const DataStore& _dataStore;
    Inventory& _inventory;
    ModalDialogManager& _modalDialogManager;
    const TimeManager& _timeManager;
    CutsceneManager& _cutsceneManager;
    AnalyticsManager& _analyticsManager;
    const MilestoneManager& _milestoneManager;
    ExpeditionManager& _expeditionManager;
    Random& _random;

    ForestFriends _allForestFriends;
    std::vector<ForestFriendVisitData> _uncollectedForestFriendGifts;
    // Collected, but unpaid until their dialog closes. A save holds them as uncollected.
    std::vector<ForestFriendVisitData> _visitsBeingRead;
    DateTime _lastForestFriendVistCollected{};
    // The moment is for the save, which thus reads the same in every time zone; the day is for the rule.
    DateTime _lastDateBoonsRefreshed{};
    std::chrono::local_days _lastBoonDay{};
    float _secondsSinceCheck = 0;
};

}  // namespace Quillmere
