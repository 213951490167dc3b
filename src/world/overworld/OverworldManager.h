#pragma once

#include <tsl/ordered_set.h>

#include <optional>
#include <string>
#include <vector>

#include "core/lifecycle/IRestartable.h"
#include "engine/base/Guard.h"
#include "world/expeditions/ExpeditionCampaign.h"
#include "world/expeditions/ExpeditionSite.h"
#include "world/friends/ForestFriend.h"
#include "world/overworld/OverworldBuildingData.h"
#include "world/overworld/OverworldManagerSaveData.h"
#include "world/overworld/OverworldSectionData.h"

namespace Quillmere {

class ModalDialogManager;
class RecipeManager;

// The rules of the map: which sections are open, and which buildings are discovered and rebuilt. It also
// carries a won fog or discovery token from the expedition's panel to the map, which celebrates it.
class OverworldManager final : public IRestartable {
public:
    struct UnlockSectionInfo {
        std::string UpgradeKey;
        std::string SectionID;
    };

    Event<> OnBuildingUnlock;
    // The section's token, and the ID of the expedition that won it.
    Event<std::string, std::string> FogSectionUnlocked;
    // The expedition's ID and the location's.
    Event<std::string, std::string> OnDiscoveringLocationUnlocked;
    // Raised by the map's view: the fog's with the section's token, the discovery's with the expedition's ID.
    Event<std::string> FogUnlockAnimationStarted;
    Event<std::string> FogUnlockAnimationFinished;
    Event<std::string> OnDiscoverLocationAnimationStarted;
    Event<std::string> OnDiscoverLocationAnimationEnded;

    // What is pending or playing. The views set and clear these; none is saved or survives a restart.
    std::optional<std::string> FogSectionTranstionPlayingID;  // the section's token
    std::optional<std::string> DiscoveryAnimationPlayingID;   // the location's
    bool DiscoveryAnimationPlaying = false;
    bool DiscoverAnimationCutscene = false;  // the story's cutscene, which comes first
    std::optional<std::string> DiscoverAnimationCutsceneExpeditionID;
    bool SceneChangeViaTooltip = false;

    OverworldManager(const DataStore& dataStore, Inventory& inventory, CutsceneManager& cutsceneManager,
                     ModalDialogManager& modalDialogManager, AnalyticsManager& analyticsManager,
                     const ExpeditionCampaign::Factory& campaignFactory,
                     const ForestFriend::Factory& forestFriendFactory,
                     const ExpeditionSite::Factory& siteFactory, const RecipeManager& recipeManager,
                     GameCore& gameCore, Log& log);

    // A token or a building that the game's data does not know throws KeyNotFoundError.
    void Setup(const OverworldManagerSaveData& saveData);
    OverworldManagerSaveData GetSaveData() const;
    void Restart() override;

    // Opens each section whose token is held, once in the life of a save. A token that arrives opens nothing
    // until this is called, so that the map can lift the fog first.
    void CheckUpgradeInventory();
    // The sections whose token is held, open or not, in file order.
    std::vector<UnlockSectionInfo> GetUnlockedSectionInfo() const;
    std::optional<std::string> TryGetNextSectionToUnlock() const;
    bool IsOverworldSectionUnlocked(const std::string& sectionID) const;
    std::optional<std::string> FindSectionIDForID(const std::string& locationID) const;

    bool IsBuildingDiscovered(const std::string& buildingID) const;
    bool IsBuildingRebuilt(const std::string& buildingID) const {
        return _unlockedBuildings.contains(buildingID);
    }
    const tsl::ordered_set<std::string>& UnlockedBuildings() const { return _unlockedBuildings; }
    // These two look at the open sections only.
    std::vector<std::string> GetDiscoveredUnbuiltBuildings() const;
    bool DoesRequireAttention() const;
    AttentionLevel GetAttentionLevelForBuilding(const std::string& buildingID) const;
    std::vector<std::string> GetListOfUnlockedRecipeGroupsForBuilding(const std::string& buildingID) const;
    // Does nothing for one that is rebuilt, and only logs for an unknown one or a cost that is not held.
    void RebuildBuilding(const std::string& buildingID);

    bool HasLocationBeenSeen(const std::string& locationID) const {
        return _seenLocations.contains(locationID);
    }
    void AddSeenLocation(const std::string& locationID) { _seenLocations.insert(locationID); }

    // A won token's dialog hold, taken where the token was confirmed. The map's sequence takes it over and
    // gives it back however it ends; a sequence that finds none gives none back.
    void KeepHandOffHold(Guard hold) { _handOffHolds.push_back(std::move(hold)); }
    Guard TakeHandOffHold();
    int PendingHandOffHolds() const { return static_cast<int>(_handOffHolds.size()); }

    // Each raises its event in the next frame, whether or not its caller is still there.
    RoutineHandle UnlockFogSectionAsync(std::string fogSection, std::string expeditionID);
    RoutineHandle SetDiscoverLocationForAnimationAsync(std::string expeditionID, std::string locationID);

private:
    const std::vector<OverworldSectionData>& Sections() const;
    bool HoldsTokenOf(const OverworldSectionData& section) const;
    void ProcessSectionUnlock(const OverworldSectionData& section);
    std::vector<std::string> BuildingsOfOpenSections() const;
    bool CanAffordAnUpgrade(const OverworldBuildingData& building) const;
    void AnnounceRebuild(const OverworldBuildingData& building);
    Routine HandOverFog(std::string fogSection, std::string expeditionID);
    Routine HandOverDiscovery(std::string expeditionID, std::string locationID);

    const DataStore& _dataStore;
    Inventory& _inventory;
    CutsceneManager& _cutsceneManager;
    ModalDialogManager& _modalDialogManager;
    AnalyticsManager& _analyticsManager;
    const ExpeditionCampaign::Factory& _campaignFactory;
    const ForestFriend::Factory& _forestFriendFactory;
    const ExpeditionSite::Factory& _siteFactory;
    const RecipeManager& _recipeManager;
    GameCore& _gameCore;
    Log& _log;

    tsl::ordered_set<std::string> _processedSectionUnlocks;
    tsl::ordered_set<std::string> _unlockedBuildings;
    tsl::ordered_set<std::string> _seenLocations;
    std::vector<Guard> _handOffHolds;  // oldest first
};

}  // namespace Quillmere
