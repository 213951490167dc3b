/*
 * Runs the friendships: gifts and levels, errands, timed visits and the daily boons. Tick checks
 * about once a second whether a visit is due and whether a new local day calls for fresh boons. A
 * gift flows from the inventory into points, perhaps a level, and then its fulfilled errands. A
 * visit moves from the uncollected list to the being-read list and pays out when its dialog calls
 * back. Friends are looked up by ID in one shared map, and dialogs carry copies of IDs and visits,
 * since their callbacks run later.
 */
#include "world/friends/ForestFriendManager.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/progress/MilestoneManager.h"
#include "core/time/DateTimeExtensions.h"
#include "core/time/TimeManager.h"
#include "engine/base/Numbers.h"
#include "engine/platform/Random.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "story/cutscenes/CutsceneManager.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {
namespace {

// Removes one match only, so equal entries have to be removed one at a time. The result tells
// callers whether to raise an event or pay a gift.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& element) {
    const auto found = std::ranges::find(list, element);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Rounds up, so any friends at all with a proportion above zero give at least 1. For example, 3
// friends at 0.5 make 1.5, which becomes 2.
int ShareOf(std::size_t count, float proportion) {
    return static_cast<int>(std::ceil(static_cast<float>(count) * proportion));
}

std::chrono::local_days DayOf(LocalDateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

}  // namespace

// Keeps references to all its services, which must outlive the manager.
ForestFriendManager::ForestFriendManager(const DataStore& dataStore, Inventory& inventory,
                                         ModalDialogManager& modalDialogManager,
                                         const TimeManager& timeManager, CutsceneManager& cutsceneManager,
                                         AnalyticsManager& analyticsManager,
                                         const MilestoneManager& milestoneManager,
                                         ExpeditionManager& expeditionManager, Random& random)
    : _dataStore(dataStore),
      _inventory(inventory),
      _modalDialogManager(modalDialogManager),
      _timeManager(timeManager),
      _cutsceneManager(cutsceneManager),
      _analyticsManager(analyticsManager),
      _milestoneManager(milestoneManager),
      _expeditionManager(expeditionManager),
      _random(random) {}

void ForestFriendManager::Setup(const ForestFriendManagerSaveData& saveData) {
    // All visits are checked before any member changes, so a bad save throws and leaves the
    // manager as it was. The saved friends are not read here; they arrive through
    // RegisterForestFriend.
    for (const ForestFriendVisitData& visit : saveData.UncollectedForestFriendGifts) CheckSavedVisit(visit);
    _uncollectedForestFriendGifts = saveData.UncollectedForestFriendGifts;
    _lastForestFriendVistCollected = saveData.LastForestFriendVistCollected.DateTime;
    _lastDateBoonsRefreshed = saveData.LastDateBoonsRefreshed.DateTime;
    // Derived from the saved time, so loading again on the same local day does not hand out new
    // boons.
    _lastBoonDay = DayOf(_timeManager.ToLocalTime(_lastDateBoonsRefreshed));
}

ForestFriendManagerSaveData ForestFriendManager::GetSaveData() const {
    // Visits whose dialog has not paid out yet are saved as uncollected, ahead of the waiting
    // ones. After a load they are shown again, and their gifts are not lost.
    ForestFriendManagerSaveData saveData{.UncollectedForestFriendGifts = _visitsBeingRead,
                                         .LastForestFriendVistCollected = {_lastForestFriendVistCollected},
                                         .LastDateBoonsRefreshed = {_lastDateBoonsRefreshed}};
    for (const auto& [id, forestFriend] : _allForestFriends)
        saveData.ForestFriendListSaveData.push_back(forestFriend->GetSaveData());
    std::ranges::copy(_uncollectedForestFriendGifts,
                      std::back_inserter(saveData.UncollectedForestFriendGifts));
    return saveData;
}

void ForestFriendManager::Restart() {
    _allForestFriends.clear();
    _uncollectedForestFriendGifts.clear();
    // A visit dialog that calls back after this finds its visit gone and adds no gift to the new
    // game's inventory.
    _visitsBeingRead.clear();
    _lastForestFriendVistCollected = _lastDateBoonsRefreshed = {};
    // Back to the clock's epoch day, so the next check refreshes the boons unless Setup restores a
    // later date first.
    _lastBoonDay = {};
    _secondsSinceCheck = 0;
    OnForestFriendVisit.Clear();
}

void ForestFriendManager::Tick(float deltaSeconds) {
    _secondsSinceCheck += deltaSeconds;
    if (_secondsSinceCheck < 1) return;

    // The remainder is dropped, not carried over: a frame of 5 seconds leads to one check, not
    // five.
    _secondsSinceCheck = 0;
    ShouldForestFriendVisit();
    CheckForBoonRefresh();
}

void ForestFriendManager::RegisterForestFriend(const std::shared_ptr<ForestFriend>& forestFriend) {
    // try_emplace keeps the first friend registered under an ID and ignores a later one.
    _allForestFriends.try_emplace(forestFriend->EntityID(), forestFriend);
}

ForestFriend& ForestFriendManager::GetForestFriend(const std::string& forestFriendID) const {
    if (!_allForestFriends.contains(forestFriendID)) throw KeyNotFoundError(forestFriendID);
    return *_allForestFriends.at(forestFriendID);
}

// An unregistered friend counts as undiscovered instead of throwing. An empty token means that
// being registered is enough.
bool ForestFriendManager::IsForestFriendDiscovered(const std::string& forestFriendID) const {
    if (!_allForestFriends.contains(forestFriendID)) return false;
    const std::string& token = GetForestFriend(forestFriendID).Data().RequiredDiscoverTokenID;
    return token.empty() || _inventory.HasAny(token);
}

AttentionLevel ForestFriendManager::GetAttentionLevelForForestFriend(const std::string& friendID) const {
    // Comes first because the lookups below throw for a friend that is not registered.
    if (!IsForestFriendDiscovered(friendID)) return AttentionLevel::None;
    const ForestFriend& forestFriend = GetForestFriend(friendID);
    // A friend still to be met or with a boon waiting is urgent by itself. Only otherwise is the
    // inventory searched for something that fits an errand.
    if (forestFriend.FriendshipLevel() == 0 || forestFriend.NextVisitBoon() != VisitBoon::None)
        return AttentionLevel::High;
    return GetInventoryAttentionLevelForForestFriend(friendID);
}

AttentionLevel ForestFriendManager::GetInventoryAttentionLevelForForestFriend(
    const std::string& forestFriendID) const {
    for (const ForestFriendRequest& request : KnownFriend(forestFriendID).ActiveRequests()) {
        for (const auto& [itemID, amount] : _inventory.GetItems(InventoryCategoryType::Item)) {
            const ItemData* item = _dataStore.ItemData().TryGet(itemID);
            // TryGet gives null for an ID without item data. Items with no amount left or worth no
            // friendship points don't count, even if they fit the errand.
            if (item && amount > 0 && item->FriendshipPoints > 0 && request.DoesItemFulfillRequest(*item))
                return AttentionLevel::High;
        }
    }
    return AttentionLevel::None;
}

bool ForestFriendManager::DoesRequireAttention() const {
    return std::ranges::any_of(_allForestFriends.values_container(), [this](const auto& entry) {
        return GetAttentionLevelForForestFriend(entry.first) == AttentionLevel::High;
    });
}

// Takes the IDs by value, so they stay valid while the inventory and the errand list change
// underneath. Returns the points earned, including those for errands, whether or not a level was
// gained.
int ForestFriendManager::ItemGivenToForestFriend(std::string itemID, std::string forestFriendID) {
    ForestFriend& forestFriend = KnownFriend(forestFriendID);
    // An unknown friend or item throws here, before the gift is taken from the inventory.
    const ItemData& item = _dataStore.ItemData().Get(itemID);
    // Copied out because the last loop erases from the friend's own list. One gift can fulfil
    // several errands at once.
    std::vector<ForestFriendRequest> fulfilled;
    std::ranges::copy_if(forestFriend.ActiveRequests(), std::back_inserter(fulfilled),
                         [&item](const auto& request) { return request.DoesItemFulfillRequest(item); });

    _inventory.RemoveAmount(itemID, 1);
    forestFriend.CountGift(itemID);

    const float multiplier =
        DoesItemContainPreferredTraits(itemID, forestFriendID) ? FRIENDSHIP_MUTLI_PERFECTGIFT : 1.0f;
    const float forItem = std::ceil(multiplier * static_cast<float>(item.FriendshipPoints));
    // The item's part is rounded up before the errand points are added. If the multiplier were
    // 1.5, an item worth 5 would give 7.5 and so 8, and each fulfilled errand would add its fixed
    // bonus on top. The sum is made in a wide integer and narrowed last.
    const int points =
        Saturated(std::llround(forItem) + FRIENDSHIP_POINTS_FOR_REQUESTS * std::ssize(fulfilled));
    forestFriend.AddPoints(points);
    // The level is settled while the fulfilled errands are still on the list; they are removed,
    // and their listeners told, afterwards.
    CheckForLevelUp(forestFriendID);

    for (const ForestFriendRequest& request : fulfilled) {
        _analyticsManager.LogEvent("ForsetFriendRequestFulfilled",
                                   {{"FriendID", forestFriendID}, {"ItemID", request.RequestID}});
        RemoveFirst(forestFriend._activeRequests, request);
        OnForestFriendRequestCompleted.Raise(forestFriendID, request.RequestID);
    }
    return points;
}

// Does nothing unless TryLevelUp succeeds, and handles one level per call.
void ForestFriendManager::CheckForLevelUp(const std::string& forestFriendID) {
    ForestFriend& forestFriend = KnownFriend(forestFriendID);
    if (!forestFriend.TryLevelUp()) return;

    _analyticsManager.LogEvent(
        "ForsetFriendFriendshipLevelUp",
        {{"FriendID", forestFriendID}, {"Level", std::to_string(forestFriend.FriendshipLevel())}});
    // Read after the level has risen, so the rewards, notes and campaign are those of the level
    // just reached.
    const FriendshipLevelData& level = forestFriend.LevelData();
    if (level.PostCutsceneCampaignID) _expeditionManager.AddCampaign(*level.PostCutsceneCampaignID);
    AnnounceLevel(forestFriend);
    _inventory.AddItems(level.LevelReachedRewards);
    // Appended at the end, so unread notes from earlier levels are still used first.
    std::ranges::copy(level.VisitNotes, std::back_inserter(forestFriend._visitNoteQueue));
}

// Uses the same trait test as the points, so the reply always agrees with whether the gift earned
// the multiplier.
QuipData ForestFriendManager::GetFriendResponseToItem(const std::string& forestFriendID,
                                                      const std::string& itemID) const {
    const ForestFriendData& data = KnownFriend(forestFriendID).Data();
    const bool isPerfect = DoesItemContainPreferredTraits(itemID, forestFriendID);
    return _random.Pick(isPerfect ? data.PerfectGiftResponses : data.GiftResponses);
}

bool ForestFriendManager::DoesItemContainPreferredTraits(const std::string& itemID,
                                                         const std::string& forestFriendID) const {
    const auto& traits = _dataStore.ItemData().Get(itemID).ItemTraits;
    const auto& preferred = _dataStore.ForestFriendData().Get(forestFriendID).PreferredItemTraits;
    // One shared trait is enough; further matches make no difference.
    return std::ranges::find_first_of(traits, preferred) != traits.end();
}

bool ForestFriendManager::IsGiftDiscoveredForForestFriend(const std::string& itemID,
                                                          const std::string& forestFriendID) const {
    // Looks for the item's presence and not its count, which works because the lookup never holds
    // an item that was not given.
    return GetForestFriend(forestFriendID).GiftedItemLookup().contains(itemID);
}

bool ForestFriendManager::IsGiftDiscoveredAndPerfect(const std::string& itemID,
                                                     const std::string& forestFriendID) const {
    return DoesItemContainPreferredTraits(itemID, forestFriendID) &&
           IsGiftDiscoveredForForestFriend(itemID, forestFriendID);
}

void ForestFriendManager::AddRequestForForestFriend(const std::string& forestFriendID,
                                                    const std::optional<std::string>& predefinedItemType,
                                                    bool isStorylineRequest) {
    const ForestFriend& forestFriend = GetForestFriend(forestFriendID);
    // Chosen once, before the dialog, so that the text shown and the errand added name the same
    // thing.
    const ForestFriendRequest request{
        predefinedItemType ? *predefinedItemType : PickRequestType(forestFriend), isStorylineRequest};
    _modalDialogManager.EnqueueDialog({
        .TitleKey = "New Errand",
        .BodyKey = GetGeneratedRequestTextForItemType(request.RequestID),
        .Buttons = {{"Continue"}},
        .Callback =
            [this, forestFriendID, request](bool) {
                // Looks the friend up again by ID, since this runs after the method has returned
                // and its reference is gone.
                GetForestFriend(forestFriendID)._activeRequests.push_back(request);
                OnForestFriendRequestAdded.Raise(forestFriendID);
            },
    });
    _analyticsManager.LogEvent("ForsetFriendRequestAdded",
                               {{"FriendID", forestFriendID}, {"ItemID", request.RequestID}});
}

void ForestFriendManager::RemoveForestFriendRequest(const std::string& forestFriendID,
                                                    const std::string& requestID) {
    // Listeners are told only if an errand was really removed.
    if (RemoveFirst(GetForestFriend(forestFriendID)._activeRequests, {requestID}))
        OnForestFriendRequestRemoved.Raise(forestFriendID);
}

// An errand's ID can name a single item or a type of item. The item is tried first, then the
// type's own wording, and an ID known to neither is shown as it stands.
std::string ForestFriendManager::GetGeneratedRequestTextForItemType(const std::string& itemTypeTag) const {
    if (const auto* item = _dataStore.ItemData().TryGet(itemTypeTag)) return "Gift a " + item->Name;
    if (const auto* tag = _dataStore.ItemTypeTagData().TryGet(itemTypeTag)) return tag->ItemTypeRequestText;
    return fmt::format("Gift a {}.", itemTypeTag);
}

void ForestFriendManager::ShouldForestFriendVisit() {
    // The wait begins only once there is a friend.
    if (_allForestFriends.empty()) {
        _lastForestFriendVistCollected = _timeManager.Time();
        return;
    }
    // A waiting visit blocks the next one, so this method never piles up visits however long the
    // player stays away.
    if (TimeLeftUntilFlowerPoolDataReset() > 0 || !_uncollectedForestFriendGifts.empty()) return;
    const std::vector<ForestFriend*> befriended = BefriendedFriends();
    // Returns without touching the clock, so once the wait is over, the first friend to reach the
    // needed level visits at the next check.
    if (befriended.empty()) return;

    _lastForestFriendVistCollected = _timeManager.Time();
    ForestFriend& visitor = *_random.Pick(befriended);
    const ItemAmount gift = _random.Pick(visitor.LevelData().VisitRewards);
    // TakeVisitNote uses up the note, so it must be called just once for each visit.
    _uncollectedForestFriendGifts.push_back({visitor.EntityID(), TakeVisitNote(visitor), gift});
    OnForestFriendVisit.Raise();
}

// Zero or negative once a visit is due. With a last visit at 1000, a wait of 600 and the time at
// 1500, 100 seconds remain; from 1600 on the visit may come.
std::int64_t ForestFriendManager::TimeLeftUntilFlowerPoolDataReset() const {
    using DateTimeExtensions::ToUnixTimestamp;
    return ToUnixTimestamp(_lastForestFriendVistCollected) + SECONDS_BETWEEN_FRIEND_VISITS -
           ToUnixTimestamp(_timeManager.Time());
}

std::optional<ForestFriendVisitData> ForestFriendManager::PeekForestFriendVisitData() const {
    if (_uncollectedForestFriendGifts.empty()) return std::nullopt;
    return _uncollectedForestFriendGifts.front();
}

// Shows the oldest waiting visit, or does nothing if there is none.
void ForestFriendManager::ProcessForestFriendVisit() {
    const std::optional<ForestFriendVisitData> visit = PeekForestFriendVisitData();
    if (!visit) return;

    const std::string& name = _dataStore.ForestFriendData().Get(visit->ForestFriendID).Name;
    _modalDialogManager.EnqueueDialog({
        .TitleKey = name + " Visited",
        .BodyKey = fmt::format("{}\n\n{} xx", visit->ForestFriendMessage, name),
        .Buttons = {{"Continue"}},
        .Callback =
            [this, visit](bool) {
                // Pays only if the visit is still on the being-read list, so a visit is never paid
                // twice, nor after Restart has cleared the list.
                if (RemoveFirst(_visitsBeingRead, *visit)) _inventory.AddAmount(visit->Gift);
            },
        .ImagePath = visit->ForestFriendID,
        .DialogType = ModalDialogType::ForestFriendNote,
        .ItemData = {visit->Gift},
        .TargetID = visit->ForestFriendID,
    });
    // Off the waiting list at once, so a second call cannot show the same visit again. From here
    // until the callback the visit lives in the being-read list, where GetSaveData still finds it.
    RemoveFirst(_uncollectedForestFriendGifts, *visit);
    _visitsBeingRead.push_back(*visit);
    // The wait starts afresh when the visit is opened, not just when the friend came by.
    _lastForestFriendVistCollected = _timeManager.Time();
}

void ForestFriendManager::CheckForBoonRefresh() {
    // Rounded down here, or the save would round a day's last half second into the next day.
    const DateTime now = std::chrono::floor<std::chrono::seconds>(_timeManager.Time());
    const std::chrono::local_days today = DayOf(_timeManager.ToLocalTime(now));
    // Compares calendar days in local time, not elapsed hours: a refresh at 23:59 is followed by
    // another just after midnight. Any difference counts, so a clock set back to an earlier day
    // refreshes too.
    if (today == _lastBoonDay) return;

    RefreshFirstVisitInbox();
    // Both fields must change together: the time goes into the save, and the day is what the next
    // check compares.
    _lastDateBoonsRefreshed = now;
    _lastBoonDay = today;
}

void ForestFriendManager::RefreshFirstVisitInbox() {
    // Yesterday's unused boons lapse for everyone. Friends below the level needed for boons are
    // not candidates and stay at None.
    for (const auto& [id, forestFriend] : _allForestFriends) forestFriend->SetNextVisitBoon(VisitBoon::None);

    std::vector<ForestFriend*> candidates = BefriendedFriends();
    const auto withErrands = std::ranges::count_if(
        candidates, [](const ForestFriend* candidate) { return !candidate->ActiveRequests().empty(); });
    const int requests = ShareOf(candidates.size(), DAILY_PROPORTION_NEW_REQUESTS);
    const int gifts = ShareOf(candidates.size(), DAILY_PROPORTION_NEW_GIFTS);

    // HandOutBoon removes those it chooses, so the order matters: errands first, gifts from the
    // rest, and a quip for whoever remains. Friends who already have an errand lower the number of
    // new ones. With 8 friends, both proportions at 0.25 and one errand open, that makes 1
    // request, 2 gifts and 5 quips.
    HandOutBoon(VisitBoon::Request, requests - static_cast<int>(withErrands), candidates);
    HandOutBoon(VisitBoon::Gift, gifts, candidates);
    for (ForestFriend* candidate : candidates) candidate->SetNextVisitBoon(VisitBoon::Quip);
}

void ForestFriendManager::AddGiftFromForestFriend(const std::string& forestFriendID) {
    const ItemAmount gift = _random.Pick(GetForestFriend(forestFriendID).LevelData().VisitRewards);
    _modalDialogManager.EnqueueDialog(
        {.TitleKey = "A gift for you!", .BodyKey = DescribeItems({gift}), .Buttons = {{"Continue"}}});
    // Added right away without waiting for the dialog, unlike a visit's gift, so this dialog needs
    // no callback.
    _inventory.AddAmount(gift);
}

// Like GetForestFriend, but an ID that is not registered gives an error that explains the cause.
ForestFriend& ForestFriendManager::KnownFriend(const std::string& forestFriendID) const {
    if (_allForestFriends.contains(forestFriendID)) return GetForestFriend(forestFriendID);
    throw InvalidOperationError("Forest Friend with id '{}' not yet added to the known friends list.",
                                forestFriendID);
}

// The pointers belong to the map's shared friends and are for immediate use; Restart can destroy
// what they point to.
std::vector<ForestFriend*> ForestFriendManager::BefriendedFriends() const {
    std::vector<ForestFriend*> befriended;
    for (const auto& [id, forestFriend] : _allForestFriends) {
        if (forestFriend->FriendshipLevel() >= MIN_FRIEND_LEVEL_FOR_BOON)
            befriended.push_back(forestFriend.get());
    }
    return befriended;
}

void ForestFriendManager::AnnounceLevel(const ForestFriend& forestFriend) {
    const FriendshipLevelData& level = forestFriend.LevelData();
    _modalDialogManager.EnqueueDialog({
        .TitleKey = "Friendship Increased: " + level.RelationshipTitle,
        .BodyKey = "Items for you:\n" + DescribeItems(level.LevelReachedRewards),
        .Buttons = {{"Continue"}},
        .Callback =
            [this, id = forestFriend.EntityID(), cutscene = level.IntroCutscene,
             errand = level.PostCutsceneStorylineRequest](bool) {
                if (cutscene) _cutsceneManager.PlayCutscene(*cutscene, false);
                if (errand) AddRequestForForestFriend(id, errand, true);
            },
    });
}

std::string ForestFriendManager::DescribeItems(const ItemCollection& items) const {
    std::string lines;
    for (const ItemAmount& item : items)
        lines += fmt::format("{}x {}\n", item.Amount, _dataStore.GetNameForAmount(item.ItemID, item.Amount));
    return lines;
}

// Only types that the player has come across, on an item that the friend likes.
std::string ForestFriendManager::PickRequestType(const ForestFriend& forestFriend) const {
    // Starts with the default type, so there is always something to pick, even when no discovered
    // item suits the friend. As a set it holds each type once, so a type shared by many items is
    // no likelier than the others.
    tsl::ordered_set<std::string> types{DEFAULT_REQUEST_ITEM_TYPE};
    for (const std::string& itemID : _milestoneManager.DiscoveredItems()) {
        const ItemData* item = _dataStore.ItemData().TryGet(itemID);
        if (item && _inventory.GetItemCategory(itemID) == InventoryCategoryType::Item &&
            DoesItemContainPreferredTraits(itemID, forestFriend.EntityID())) {
            types.insert(item->ItemTypes.begin(), item->ItemTypes.end());
        }
    }
    return _random.Pick(types.values_container());
}

std::string ForestFriendManager::TakeVisitNote(ForestFriend& forestFriend) {
    std::vector<std::string>& notes = forestFriend._visitNoteQueue;
    if (notes.empty()) return _random.Pick(GENERIC_VISIT_NOTE_MESSAGES);
    // The text is moved out before the erase destroys its slot. Notes go oldest first, and once
    // the queue is empty a generic message takes their place.
    std::string note = std::move(notes.front());
    notes.erase(notes.begin());
    return note;
}

// Throws for an unknown friend, an amount of zero or less, or an item without an inventory
// category, so that a damaged save is refused on loading and not when the gift is paid.
void ForestFriendManager::CheckSavedVisit(const ForestFriendVisitData& visit) const {
    const auto& [id, message, gift] = visit;
    if (!_dataStore.ForestFriendData().Contains(id)) throw KeyNotFoundError(id);
    if (gift.Amount <= 0 || !_dataStore.InventoryCategoryLookup.contains(gift.ItemID))
        throw ArgumentError("{} cannot have left {} of \"{}\".", id, gift.Amount, gift.ItemID);
}

void ForestFriendManager::HandOutBoon(VisitBoon boon, int count, std::vector<ForestFriend*>& candidates) {
    // A count of zero or less hands out nothing, which the caller relies on when open errands
    // exceed the day's share. It also stops when the candidates run out.
    for (; count > 0 && !candidates.empty(); --count) {
        ForestFriend* chosen = _random.Pick(candidates);
        chosen->SetNextVisitBoon(boon);
        // Taken off the caller's list, so no friend is given two boons on one day.
        std::erase(candidates, chosen);
    }
}

}  // namespace Quillmere
