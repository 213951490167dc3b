/*
 * Decides what is open on the map from the inventory's tokens and three saved sets: processed
 * section tokens, rebuilt buildings and seen locations. Setup fills the sets and then runs
 * CheckUpgradeInventory, which creates the campaigns, friends and sites of sections whose token is
 * held but not yet processed. The queries combine those sets with the game's data and the live
 * inventory, and change nothing. RebuildBuilding trades a cost for a reward and raises
 * OnBuildingUnlock, while two routines pass a won fog section or discovery to the map by an event
 * one frame later.
 */
#include "world/overworld/OverworldManager.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "hive/crafting/RecipeManager.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

OverworldManager::OverworldManager(const DataStore& dataStore, Inventory& inventory,
                                   CutsceneManager& cutsceneManager, ModalDialogManager& modalDialogManager,
                                   AnalyticsManager& analyticsManager,
                                   const ExpeditionCampaign::Factory& campaignFactory,
                                   const ForestFriend::Factory& forestFriendFactory,
                                   const ExpeditionSite::Factory& siteFactory,
                                   const RecipeManager& recipeManager, GameCore& gameCore, Log& log)
    : _dataStore(dataStore),
      _inventory(inventory),
      _cutsceneManager(cutsceneManager),
      _modalDialogManager(modalDialogManager),
      _analyticsManager(analyticsManager),
      _campaignFactory(campaignFactory),
      _forestFriendFactory(forestFriendFactory),
      _siteFactory(siteFactory),
      _recipeManager(recipeManager),
      _gameCore(gameCore),
      _log(log) {}

// Adds to the sets without clearing them, so entries from an earlier game stay unless Restart ran
// first. An unknown ID throws part-way, with the entries before it already inserted.
void OverworldManager::Setup(const OverworldManagerSaveData& saveData) {
    for (const std::string& token : saveData.ProcessedSectionUnlocks) {
        if (std::ranges::count(Sections(), token, &OverworldSectionData::UpgradeToken) == 0)
            throw KeyNotFoundError(token);
        _processedSectionUnlocks.insert(token);
    }
    for (const std::string& buildingID : saveData.UnlockedBuildings) {
        if (!_dataStore.OverworldBuildingData().Contains(buildingID)) throw KeyNotFoundError(buildingID);
        _unlockedBuildings.insert(buildingID);
    }
    // Unlike the two lists above, these IDs are taken over without a check against the data.
    _seenLocations.insert(saveData.SeenLocations.begin(), saveData.SeenLocations.end());
    // Has to follow the loading of the processed tokens. With that set still empty, each held
    // token would count as new and its section's content would be created again.
    CheckUpgradeInventory();
}

OverworldManagerSaveData OverworldManager::GetSaveData() const {
    // The sets keep insertion order, so a save lists its entries in the order they were added.
    const auto listOf = [](const auto& ids) { return std::vector<std::string>(ids.begin(), ids.end()); };
    // The lists fill the struct by position. All three have the same type, so a swapped pair would
    // still compile and must be avoided by matching the field order.
    return {listOf(_processedSectionUnlocks), listOf(_unlockedBuildings), listOf(_seenLocations)};
}

void OverworldManager::Restart() {
    _processedSectionUnlocks.clear();
    _unlockedBuildings.clear();
    _seenLocations.clear();
    _handOffHolds.clear();  // void already: a restart ends every guard
    // Assigning {} empties an optional, and the chain passes that empty value on to all three.
    FogSectionTranstionPlayingID = DiscoveryAnimationPlayingID = DiscoverAnimationCutsceneExpeditionID = {};
    DiscoveryAnimationPlaying = DiscoverAnimationCutscene = SceneChangeViaTooltip = false;

    // The map's view stops listening for fog itself, when its scene closes.
    OnBuildingUnlock.Clear();
    OnDiscoveringLocationUnlocked.Clear();
    // Pointers make the loop clear the events themselves and not copies of them. The four fit in
    // one list because they share the type Event<std::string>.
    for (auto* event : {&FogUnlockAnimationStarted, &FogUnlockAnimationFinished,
                        &OnDiscoverLocationAnimationStarted, &OnDiscoverLocationAnimationEnded})
        event->Clear();
}

void OverworldManager::CheckUpgradeInventory() {
    for (const OverworldSectionData& section : Sections()) {
        if (!HoldsTokenOf(section) || _processedSectionUnlocks.contains(section.UpgradeToken)) continue;
        ProcessSectionUnlock(section);
        // Marked only after the content exists: if a factory throws, the section still counts as
        // closed and the next call tries it again from its first campaign. The key is the token,
        // so sections need distinct tokens.
        _processedSectionUnlocks.insert(section.UpgradeToken);
    }
}

std::vector<OverworldManager::UnlockSectionInfo> OverworldManager::GetUnlockedSectionInfo() const {
    std::vector<UnlockSectionInfo> unlocked;
    for (const OverworldSectionData& section : Sections()) {
        if (HoldsTokenOf(section)) unlocked.push_back({section.UpgradeToken, section.ID});
    }
    return unlocked;
}

// Gives the first section in file order whose token is missing, even when a later one is held.
// With tokens for the first and third of three sections, the answer is the second; with all three
// it is empty.
std::optional<std::string> OverworldManager::TryGetNextSectionToUnlock() const {
    for (const OverworldSectionData& section : Sections()) {
        if (!HoldsTokenOf(section)) return section.ID;
    }
    return std::nullopt;
}

// Reads the processed tokens and not the inventory, so a token just won still counts as locked
// until CheckUpgradeInventory runs. An unknown section is logged and counts as locked.
bool OverworldManager::IsOverworldSectionUnlocked(const std::string& sectionID) const {
    if (const auto* section = _dataStore.OverworldSectionData().TryGet(sectionID))
        return _processedSectionUnlocks.contains(section->UpgradeToken);
    _log.Error("IsOverworldSectionUnlocked: _sectionID not in Overworld Section List: {}", sectionID);
    return false;
}

// Searches buildings, friends and expedition sites, but not campaigns, and stops at the first
// section that lists the ID.
std::optional<std::string> OverworldManager::FindSectionIDForID(const std::string& locationID) const {
    for (const OverworldSectionData& section : Sections()) {
        if (section.DoesSectionContaintLocationID(locationID)) return section.ID;
    }
    return std::nullopt;
}

// A building with a discover token of its own depends on that token alone, whatever the state of
// its section. Without one it follows its section, and a building that no section lists counts as
// discovered.
bool OverworldManager::IsBuildingDiscovered(const std::string& buildingID) const {
    const std::string& token = _dataStore.OverworldBuildingData().Get(buildingID).RequiredDiscoverTokenID;
    if (!token.empty()) return _inventory.HasAny(token);
    const std::optional<std::string> sectionID = FindSectionIDForID(buildingID);
    return !sectionID || IsOverworldSectionUnlocked(*sectionID);
}

std::vector<std::string> OverworldManager::GetDiscoveredUnbuiltBuildings() const {
    std::vector<std::string> buildings = BuildingsOfOpenSections();
    // An open section can still list a building whose own discover token is not held, so discovery
    // is tested for each one.
    std::erase_if(buildings, [this](const std::string& id) {
        return !IsBuildingDiscovered(id) || IsBuildingRebuilt(id);
    });
    return buildings;
}

// Stops at the first building at High; a lower level reported by a recipe group does not count.
bool OverworldManager::DoesRequireAttention() const {
    return std::ranges::any_of(BuildingsOfOpenSections(), [this](const std::string& id) {
        return IsBuildingDiscovered(id) && GetAttentionLevelForBuilding(id) == AttentionLevel::High;
    });
}

// Checks in order, and the first case that fits decides. A ruin is High only when its whole cost
// is held, and its upgrades and recipes are not looked at. A rebuilt one is High if an upgrade can
// be bought, and otherwise takes the highest level among its recipe groups.
AttentionLevel OverworldManager::GetAttentionLevelForBuilding(const std::string& buildingID) const {
    const OverworldBuildingData* building = _dataStore.OverworldBuildingData().TryGet(buildingID);
    if (!building) throw ArgumentError("OverworldManager buildingID '{}' not in building List", buildingID);

    if (!IsBuildingDiscovered(buildingID)) return AttentionLevel::None;
    if (!IsBuildingRebuilt(buildingID))
        return _inventory.HasAmount(building->RebuildCost) ? AttentionLevel::High : AttentionLevel::None;
    if (CanAffordAnUpgrade(*building)) return AttentionLevel::High;

    // Taking the maximum relies on AttentionLevel's values rising from None. A building without
    // recipe groups stays at None.
    AttentionLevel highest = AttentionLevel::None;
    for (const std::string& groupID : GetListOfUnlockedRecipeGroupsForBuilding(buildingID))
        highest = std::max(highest, _recipeManager.GetAttentionLevelForRecipeGroup(groupID));
    return highest;
}

// Starts from the groups the building has from the outset and adds the key of each upgrade whose
// token is held. It does not ask whether the building is rebuilt, so a caller that cares must
// check first.
std::vector<std::string> OverworldManager::GetListOfUnlockedRecipeGroupsForBuilding(
    const std::string& buildingID) const {
    const OverworldBuildingData* building = _dataStore.OverworldBuildingData().TryGet(buildingID);
    if (!building) {
        throw ArgumentError(
            "OverworldManager DoesBuildingHaveStuffPlayerCanDo: buildingID not in building List: {}",
            buildingID);
    }
    std::vector<std::string> groups = building->StartingRecipeGroups;
    for (const auto& [groupID, upgrade] : building->BuildingUpgrades) {
        if (_inventory.HasAny(upgrade.RecipeGroupUpgradeToken)) groups.push_back(groupID);
    }
    return groups;
}

void OverworldManager::RebuildBuilding(const std::string& buildingID) {
    const OverworldBuildingData* building = _dataStore.OverworldBuildingData().TryGet(buildingID);
    if (!building)
        return _log.Error("OverworldManager RebuildBuilding: buildingID not in building List: {}",
                          buildingID);
    // Leaving before the cost is touched keeps a repeated call from charging twice.
    if (IsBuildingRebuilt(buildingID)) return;
    if (!_inventory.HasAmount(building->RebuildCost)) {
        return _log.Error(
            "OverworldManager Player doesn't have enough of the required items. A rebuild button should not "
            "have been interactable.");
    }

    // The cost is checked and taken before the reward is added, so a reward can never help to pay
    // for its own rebuild. With 5 held, a cost of 5 and a reward of 2 of the same item, 2 remain.
    _inventory.RemoveItems(building->RebuildCost);
    _unlockedBuildings.insert(building->ID);
    AnnounceRebuild(*building);
    _inventory.AddItems(building->RebuildReward);
    // Raised last, so that a listener finds the building marked as rebuilt and the reward already
    // added.
    OnBuildingUnlock.Raise();
}

// The strings are taken by value and moved into the routine, which goes on after this call returns
// and could not rely on references to the caller's strings.
RoutineHandle OverworldManager::UnlockFogSectionAsync(std::string fogSection, std::string expeditionID) {
    return _gameCore.StartRoutine(HandOverFog(std::move(fogSection), std::move(expeditionID)));
}

RoutineHandle OverworldManager::SetDiscoverLocationForAnimationAsync(std::string expeditionID,
                                                                     std::string locationID) {
    return _gameCore.StartRoutine(HandOverDiscovery(std::move(expeditionID), std::move(locationID)));
}

const std::vector<OverworldSectionData>& OverworldManager::Sections() const {
    return _dataStore.OverworldSectionData().Items();
}

bool OverworldManager::HoldsTokenOf(const OverworldSectionData& section) const {
    return _inventory.GetItems(InventoryCategoryType::UpgradeToken).ContainsKey(section.UpgradeToken);
}

// Keeps none of the created objects and does not look for earlier ones. The processed set in
// CheckUpgradeInventory is what prevents a second creation.
void OverworldManager::ProcessSectionUnlock(const OverworldSectionData& section) {
    for (const std::string& campaignID : section.Campaigns) _campaignFactory.Create(campaignID);
    for (const std::string& friendID : section.ForestFriends) _forestFriendFactory.Create(friendID);
    for (const std::string& siteID : section.ExpeditionSites) _siteFactory.Create(siteID);
}

// Appends in file order without removing duplicates, so a building listed by two open sections
// appears twice.
std::vector<std::string> OverworldManager::BuildingsOfOpenSections() const {
    std::vector<std::string> buildings;
    for (const OverworldSectionData& section : Sections()) {
        if (IsOverworldSectionUnlocked(section.ID))
            std::ranges::copy(section.Buildings, std::back_inserter(buildings));
    }
    return buildings;
}

bool OverworldManager::CanAffordAnUpgrade(const OverworldBuildingData& building) const {
    return std::ranges::any_of(building.BuildingUpgrades.values_container(), [this](const auto& entry) {
        // The names bind by position, so the upgrade's fields must stay in the order cost, then
        // token. An upgrade whose token is held is already bought and must not count.
        const auto& [cost, token] = entry.second;
        return !_inventory.HasAny(token) && _inventory.HasAmount(cost);
    });
}

void OverworldManager::AnnounceRebuild(const OverworldBuildingData& building) {
    _analyticsManager.LogEvent("WorkshopRebuilt", {{"WorkshopID", building.ID}});

    std::string body = "You found these Items:\n";
    // Adds one line for each reward, such as "3x " and the item's name. With no reward, only the
    // heading line remains.
    for (const auto& [itemID, amount] : building.RebuildReward)
        body += fmt::format("{}x {}\n", amount, _dataStore.GetNameForAmount(itemID, amount));
    // The dialog is only queued here, so its callback keeps its own copy of the cutscene data. The
    // cutscene plays whichever value the callback receives, and the manager must still exist by
    // then.
    _modalDialogManager.EnqueueDialog({
        .TitleKey = building.Name + " Unlocked",
        .BodyKey = body,
        .Buttons = {{"Continue"}},
        .Callback = [this, cutscene = building.RebuildCutsceneData](
                        bool) { _cutsceneManager.PlayCutscene(cutscene); },
    });
}

Guard OverworldManager::TakeHandOffHold() {
    if (_handOffHolds.empty()) return {};
    // The guard is moved out before its slot is erased, so ownership passes to the caller and the
    // erase does not end the hold.
    Guard hold = std::move(_handOffHolds.front());
    _handOffHolds.erase(_handOffHolds.begin());
    return hold;
}

Routine OverworldManager::HandOverFog(std::string fogSection, std::string expeditionID) {
    // Set before the wait, so the section already reads as pending during the frame before the
    // event.
    FogSectionTranstionPlayingID = fogSection;
    co_await NextFrame();
    FogSectionUnlocked.Raise(fogSection, expeditionID);
}

Routine OverworldManager::HandOverDiscovery(std::string expeditionID, std::string locationID) {
    co_await NextFrame();
    // Set after the wait, unlike the fog's, but still before the event, so that listeners can read
    // it.
    DiscoveryAnimationPlayingID = locationID;
    OnDiscoveringLocationUnlocked.Raise(expeditionID, locationID);
}

}  // namespace Quillmere
