/*
 * Runs a site through its cycle: register, wait for the discovery token if need be, open, and
 * after a confirmed run count it and open again. The figures of a run are copied from the level at
 * which the progression stands, so they are replaced whenever a run is confirmed.
 */
#include "world/expeditions/ExpeditionSite.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {
namespace {

// That level's figures under the site's own name.
ExpeditionBaseData RunAt(const ExpeditionSiteData& site, int stage) {
    // Guards the index, which can come from a save: with three levels, 0 to 2 pass, and -1 or 3
    // throw.
    if (stage < 0 || stage >= std::ssize(site.LevelData))
        throw ArgumentError("{} has no stage {}.", site.ID, stage);
    ExpeditionBaseData run = site.LevelData[stage];
    // Each level takes the site's ID, so the expedition keeps its identity when the level changes.
    run.ID = run.LocationID = site.ID;
    run.Name = site.Name;
    run.Description = site.Description;
    run.ExpeditionType = ExpeditionType::Site;
    return run;
}

}  // namespace

// The base is built before _site is bound, so its argument looks the site up by the saved ID.
// _progression reads _site and must stay declared after it.
ExpeditionSite::ExpeditionSite(const ExpeditionSiteSaveData& saveData, const ExpeditionServices& services)
    : Expedition(saveData,
                 RunAt(services.dataStore.ExpeditionSiteData().Get(saveData.ExpeditionID),
                       saveData.ProgressionData.CurrentElementIndex),
                 services),
      _site(services.dataStore.ExpeditionSiteData().Get(ExpeditionID())),
      _progression(ProgressionSequence::Factory::Create(_site.ProgressionStages, saveData.ProgressionData)) {}

// A site that names no token counts as discovered from the start.
bool ExpeditionSite::IsDiscovered() const {
    return RequiredDiscoverTokenID().empty() || Services().inventory.HasAny(RequiredDiscoverTokenID());
}

bool ExpeditionSite::IsPristine() const {
    return _progression->CurrentInteractionCount() == 0 && _progression->CurrentCompletionCount() == 0;
}

void ExpeditionSite::JoinManager() {
    Services().expeditionManager.RegisterExpeditionSite(SharedAs<ExpeditionSite>());
    // A run under way must come to its end even if the token has gone: its bees name it as their task.
    if (IsDiscovered() || !CanStart()) return Open();
    _itemChanged = Services().inventory.OnItemChanged.Subscribe(this, &ExpeditionSite::OnItemChanged);
}

void ExpeditionSite::Open() {
    if (CanInteract()) Services().expeditionManager.Register(SharedAs<ExpeditionSite>());
}

void ExpeditionSite::OnItemChanged(const std::string& category, const std::string& itemID, int, int) {
    if (category != InventoryCategoryType::DiscoveryToken || itemID != RequiredDiscoverTokenID()) return;
    // Stops listening before opening, so a later change to the token does not register the site
    // again.
    _itemChanged.Reset();
    Open();
}

void ExpeditionSite::OnCompleteConfirmed() {
    Expedition::OnCompleteConfirmed();
    // Counting may move the progression to another level, so it comes before RunAt reads the
    // index.
    _progression->CountSingleInteraction();
    ResetTo(RunAt(_site, _progression->CurrentElementIndex()));
    Open();
}

AttentionLevel ExpeditionSite::AttentionWhenAffordable() const {
    return IsPristine() ? AttentionLevel::High : AttentionLevel::Low;
}

}  // namespace Quillmere
