/*
 * Keeps two tables, location views by location ID and markers by expedition ID, and drives the
 * map's fog and scripted sequences from them. Start fills the first table, then a load listener
 * runs Setup, which sets the fog, makes the missing markers and, the first time, subscribes to the
 * managers' events. Those events later add or remove markers, or start a coroutine that lifts fog
 * or reveals a place. The coroutines share one turn flag and a counter, and they hold each thing
 * they take in a guard, so the order in which guards are declared and released matters.
 */
#include "world/overworld/view/OverworldView.h"

#include "core/data/DataStore.h"
#include "core/lifecycle/GameCore.h"
#include "shell/camera/CameraController.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/indicators/OffScreenIndicatorPanel.h"
#include "world/overworld/OverworldManager.h"
#include "world/overworld/view/OverworldLocationView.h"
#include "world/overworld/view/OverworldSceneAssistant.h"

namespace Quillmere {
namespace {

constexpr std::string_view STATUS_HUD = "OverworldStatusHUD";
constexpr std::string_view FRIEND_STATUS_HUD = "OverworldDizadirorStatusHUD";

}  // namespace

// Stores addresses only and takes no ownership, so everything passed in must outlive the view. It
// has to run before Start, which already uses _gameCore.
void OverworldView::Init(GameCore& gameCore, OverworldSceneAssistant& sceneAssistant,
                         OverworldManager& overworldManager, ExpeditionManager& expeditionManager,
                         InputBlocker::Factory& inputBlockerFactory, ModalDialogManager& modalDialogManager,
                         const DataStore& dataStore, SceneLoader& sceneLoader,
                         CutsceneManager& cutsceneManager, OffScreenIndicatorPanel& indicatorPanel,
                         const ExpeditionViewMarker::Factory& markerFactory,
                         const NewLocationDiscoveredPanel::Factory& bannerFactory, Log& log) {
    _gameCore = &gameCore;
    _sceneAssistant = &sceneAssistant;
    _overworldManager = &overworldManager;
    _expeditionManager = &expeditionManager;
    _inputBlockerFactory = &inputBlockerFactory;
    _modalDialogManager = &modalDialogManager;
    _dataStore = &dataStore;
    _sceneLoader = &sceneLoader;
    _cutsceneManager = &cutsceneManager;
    _indicatorPanel = &indicatorPanel;
    _markerFactory = &markerFactory;
    _bannerFactory = &bannerFactory;
    _log = &log;
}

// Registers the location views that are shown; a hidden one gets no entry, so lookups treat its
// place as unknown. The table is filled before the load listener is added, because Setup looks
// places up in it to make markers.
void OverworldView::Start() {
    for (OverworldLocationView* location : _locationViewRoot->FindAll<OverworldLocationView>()) {
        if (!location->GetNode().IsShown()) continue;
        if (!_overworldLocations.emplace(location->LocationID(), location).second) {
            throw ArgumentError("An item with the same key has already been added. Key: {}",
                                location->LocationID());
        }
        location->Setup();
    }
    _gameCore->AddLoadListener(Bind(&OverworldView::Setup));
}

// Throws both for an ID without an entry and for an entry whose view has gone. Callers that can do
// without the place ask IsOverworldLocationViewRegistered first.
OverworldLocationView& OverworldView::GetOverworldLocationView(const std::string& locationID) const {
    const auto found = _overworldLocations.find(locationID);
    if (found == _overworldLocations.end() || !found->second) {
        throw InvalidOperationError("Location {} has not been registered!", locationID);
    }
    return *found->second;
}

bool OverworldView::IsGridPositionLocked(glm::ivec2 cell) const {
    return _sceneAssistant->Fog().IsFogActiveAt(cell);
}

void OverworldView::Setup() {
    OverworldManager& overworld = *_overworldManager;
    FogView& fog = _sceneAssistant->Fog();
    // An unset ID and an empty one both mean that no fog sequence is pending: ClearFog leaves an
    // empty string behind when it ends, not an unset value.
    const std::string pendingFog = overworld.FogSectionTranstionPlayingID.value_or("");

    // A token that came without its sequence (the map was closed, or the game quit before it played) opens
    // its section now, so that what the section brings is there when the fog has gone.
    if (pendingFog.empty()) overworld.CheckUpgradeInventory();

    // The section whose key is pending keeps its fog here, so that ClearFog still has tiles to
    // animate. With keys A and B unlocked and B pending, A is cleared at once and B is left alone.
    for (const OverworldManager::UnlockSectionInfo& section : overworld.GetUnlockedSectionInfo()) {
        if (section.UpgradeKey != pendingFog) fog.SetFogStateForZone(section.SectionID, TileState::Empty);
    }
    if (const auto next = overworld.TryGetNextSectionToUnlock())
        fog.SetFogStateForZone(*next, TileState::HalfFog);

    // Setup can run again, and CreateExpeditionMarker throws for an expedition that has a live
    // marker, so those already in the table are skipped. Expeditions that got no marker last time
    // have no entry and are tried again.
    for (const auto& [expeditionID, expedition] : _expeditionManager->AllExpeditions()) {
        if (!_expeditionMarkers.contains(expeditionID)) CreateExpeditionMarker(expedition);
    }

    // Later runs end here with the fog and markers brought up to date, so the opening pan happens
    // once too.
    if (std::exchange(_isSetUp, true)) return;
    _listening.Listen(_expeditionManager->OnExpeditionCreated, Bind(&OverworldView::OnExpeditionCreated));
    _listening.Listen(_expeditionManager->OnExpeditionDestroyed, Bind(&OverworldView::OnObjectDestroyed));
    _listening.Listen(overworld.FogSectionUnlocked, Bind(&OverworldView::UnlockFogSection));
    _listening.Listen(overworld.OnDiscoveringLocationUnlocked,
                      Bind(&OverworldView::DiscoverLocationAnimation));
    PanToAffordableFogExpedition();
}

// Makes a marker only for an expedition that has a place, is not complete and can be interacted
// with; others are passed over silently and get no entry. A null expedition or a second live
// marker is an error of the caller and throws.
void OverworldView::CreateExpeditionMarker(const std::shared_ptr<Expedition>& expedition) {
    if (!expedition) throw ArgumentError("Value cannot be null.\nParameter name: expedition");
    const std::string& expeditionID = expedition->ExpeditionID();
    if (const auto found = _expeditionMarkers.find(expeditionID);
        found != _expeditionMarkers.end() && found->second) {
        throw InvalidOperationError("{} already has a view!", expeditionID);
    }
    if (expedition->LocationID().empty() || expedition->IsComplete() || !expedition->CanInteract()) return;
    // Looked up directly, since GetOverworldLocationView would throw: one place without a view
    // then costs a warning and not the rest of Setup's loop.
    const auto location = _overworldLocations.find(expedition->LocationID());
    if (location == _overworldLocations.end() || !location->second) {
        _log->Warning("Failed to find location view for location ID \"{}\"!", expedition->LocationID());
        return;
    }
    const OverworldLocationView& view = *location->second;
    const glm::vec2 offset =
        view.IsDiscovered() ? view.MarkerDisplayOffset() : UNSDISCOVERED_LOCATION_MARKER_OFFSET;
    _expeditionMarkers[expeditionID] =
        &_markerFactory->Create(expeditionID, expedition->LocationID(), view.GridPosition(), offset);
}

void OverworldView::OnExpeditionCreated(const std::string& expeditionID) {
    const auto& all = _expeditionManager->AllExpeditions();
    const auto found = all.find(expeditionID);
    if (found == all.end()) return;  // a site that the player has not found yet
    // A site is announced again after each run, once its old marker has gone.
    if (const auto marker = _expeditionMarkers.find(expeditionID); marker != _expeditionMarkers.end()) {
        if (marker->second) return;
        // The dead entry goes before the new attempt, because CreateExpeditionMarker may return
        // without a marker. Left in place, the entry would make Setup skip this expedition from
        // then on.
        _expeditionMarkers.erase(marker);
    }
    CreateExpeditionMarker(found->second);
}

void OverworldView::OnObjectDestroyed(const std::string& expeditionID) {
    const auto found = _expeditionMarkers.find(expeditionID);
    if (found == _expeditionMarkers.end()) {
        _log->Warning("ID {} does not exist in _expeditionMarkers!", expeditionID);
        return;
    }
    // The marker's node may have gone already, which leaves an empty handle; the entry is erased
    // either way.
    if (found->second) found->second->GetNode().Destroy();
    _expeditionMarkers.erase(found);
}

// Pans to the first fog expedition, in the order of the stories, that can be started and paid for
// and whose place is registered. One that fails a test is skipped and the search goes on; if none
// passes, the camera stays where it is.
void OverworldView::PanToAffordableFogExpedition() {
    if (_overworldManager->SceneChangeViaTooltip) return;
    for (const auto& [expeditionID, story] : _expeditionManager->ExpeditionStories()) {
        if (expeditionID.find("CLEARFOG") == std::string::npos || !story->CanStartAndCanAfford()) continue;
        const auto* record = _dataStore->ExpeditionStoryData().TryGet(expeditionID);
        if (!record || !IsOverworldLocationViewRegistered(record->LocationID)) continue;
        // The position is read now and passed by value, so the routine doesn't need the location
        // view after its wait.
        StartRoutine(PanAfterAWhile(GetOverworldLocationView(record->LocationID).GetNode().Position()));
        return;
    }
}

Routine OverworldView::PanAfterAWhile(glm::vec2 point) {
    co_await Seconds(0.5f);
    // The camera is asked for after the wait, so the routine uses the one present at that moment,
    // or does nothing if there is none.
    if (CameraController* camera = _gameCore->MainCameraController()) co_await camera->AutoPanToPoint(point);
}

// Removal is started but not awaited, so a sequence goes on while the scenes unload. A HUD that
// isn't loaded is left out.
void OverworldView::UnloadUIScenesForTransition() {
    for (const std::string_view hud : {STATUS_HUD, FRIEND_STATUS_HUD}) {
        if (_sceneLoader->IsSceneLoaded(hud)) _sceneLoader->RemoveSceneAsync(hud);
    }
}

// The inventory check comes first because it opens the section that the token pays for; only then
// does the list hold it. Sections are matched by upgrade key but animated by section ID. The next
// section is asked for last, so that it follows from the new state.
void OverworldView::AnimateFogTiles(const std::string& fogSection) {
    _overworldManager->CheckUpgradeInventory();
    for (const OverworldManager::UnlockSectionInfo& section : _overworldManager->GetUnlockedSectionInfo()) {
        if (section.UpgradeKey == fogSection) _sceneAssistant->Fog().AnimateTileZone(section.SectionID);
    }
    if (const auto next = _overworldManager->TryGetNextSectionToUnlock()) {
        _sceneAssistant->Fog().SetFogStateForZone(*next, TileState::HalfFog);
    }
}

// Hides at once and shows again when the returned guard ends, so the caller must keep the guard
// for as long as the indicators should stay away.
Guard OverworldView::IndicatorsHidden() {
    _indicatorPanel->HideAllIndicators();
    return {*this, *_log, Bind([this] { _indicatorPanel->ShowAllIndicators(); })};
}

void OverworldView::UnlockFogSection(const std::string& fogSection, const std::string& expeditionID) {
    // Counted before the routine starts, so IsSequencePlaying is true at once, even for a sequence
    // that still has to wait. The routine's first guard takes the count back. The routine receives
    // its strings by value, since references could dangle across its waits.
    ++_sequencesRunning;
    StartRoutine(ClearFog(fogSection, expeditionID));
}

void OverworldView::DiscoverLocationAnimation(const std::string& expeditionID,
                                              const std::string& /*locationID*/) {
    ++_sequencesRunning;
    StartRoutine(DiscoverLocation(expeditionID));
}

Routine OverworldView::WaitForTurn() {
    co_await Until([this] { return !_isSequencePlaying; });
}

// What a sequence hands back lives in guards in its own frame: the scene closing in the middle of it, or an
// error, gives all of it back as its last step does. Their issuer is the game's run, not this view, so that
// they still act as the view goes.
Routine OverworldView::ClearFog(std::string fogSection, std::string expeditionID) {
    OverworldManager& overworld = *_overworldManager;
    Owner& run = _sceneLoader->CurrentRun();
    // Guards end in the reverse order of their declaration. This one comes first, so it ends last,
    // and IsSequencePlaying stays true until the rest has been given back.
    Guard counted(run, *_log, Bind([this] { --_sequencesRunning; }));
    // Taken before the wait for a turn, so a queued sequence already has its hold while another
    // one plays.
    Guard hold = overworld.TakeHandOffHold();
    Guard flags(run, *_log, [&overworld] {
        overworld.DiscoverAnimationCutscene = false;
        overworld.DiscoverAnimationCutsceneExpeditionID.reset();
        overworld.FogSectionTranstionPlayingID = "";
    });
    if (_isSequencePlaying) co_await WaitForTurn();
    _isSequencePlaying = true;
    // Declared only after the turn is won: a sequence that ends while waiting must not clear the
    // flag of the one that is playing.
    Guard turn(*this, *_log, [this] { _isSequencePlaying = false; });

    const auto* story = _dataStore->ExpeditionStoryData().TryGet(expeditionID);
    Guard blocker = _inputBlockerFactory->CreateScoped(0);
    co_await Seconds(0.1f);

    UnloadUIScenesForTransition();
    overworld.FogUnlockAnimationStarted.Raise(fogSection);
    // Pairs with the start event just raised, so each start gets its finish, including on the
    // early return and the throw below.
    Guard letterbox(run, *_log,
                    [&overworld, fogSection] { overworld.FogUnlockAnimationFinished.Raise(fogSection); });
    if (!story) {
        // Nowhere to look: the fog still lifts where it stands, and everything is given back.
        AnimateFogTiles(fogSection);
        // Waits for the slowest tile: the longest delay before a fade begins plus the length of
        // the fade. The guards then give everything back as the frame ends.
        co_await Seconds(FogView::TILE_FADE_SECONDS + FogView::LONGEST_TILE_DELAY);
        co_return;
    }
    if (!IsOverworldLocationViewRegistered(story->LocationID)) {
        throw InvalidOperationError("Overworld Locations doesn't contain {}", story->LocationID);
    }
    Guard indicators = IndicatorsHidden();
    co_await Seconds(0.5f);

    if (CameraController* camera = _gameCore->MainCameraController()) {
        co_await camera->AutoPanToPoint(GetOverworldLocationView(story->LocationID).GetNode().Position());
    }
    co_await Seconds(1);
    AnimateFogTiles(fogSection);
    co_await Seconds(1);

    // Released by hand to fix the order, input first and indicators last; leaving it to the frame
    // would reverse the declarations. The turn and the count stay until the frame ends, so a
    // waiting sequence starts after all this. With a camera, the moment lasts 0.1 + 0.5 + 1 + 1 =
    // 2.6 seconds plus the pan.
    blocker.Release();
    letterbox.Release();
    hold.Release();
    flags.Release();
    indicators.Release();
}

Routine OverworldView::DiscoverLocation(std::string expeditionID) {
    OverworldManager& overworld = *_overworldManager;
    Owner& run = _sceneLoader->CurrentRun();
    Guard counted(run, *_log, Bind([this] { --_sequencesRunning; }));
    Guard hold = overworld.TakeHandOffHold();
    Guard flags(run, *_log, [&overworld] {
        overworld.DiscoveryAnimationPlaying = false;
        overworld.DiscoveryAnimationPlayingID.reset();
        overworld.DiscoverAnimationCutscene = false;
        overworld.DiscoverAnimationCutsceneExpeditionID.reset();
    });
    if (_isSequencePlaying) co_await WaitForTurn();
    _isSequencePlaying = true;
    Guard turn(*this, *_log, [this] { _isSequencePlaying = false; });

    Guard blocker = _inputBlockerFactory->CreateScoped(0);
    co_await Seconds(0.1f);

    UnloadUIScenesForTransition();
    overworld.OnDiscoverLocationAnimationStarted.Raise(expeditionID);
    // The places that wait for their reveal set themselves up on the end event, so it is raised on every way
    // out, not only after the banner.
    Guard letterbox(run, *_log, [&overworld, expeditionID] {
        overworld.OnDiscoverLocationAnimationEnded.Raise(expeditionID);
    });
    // Looked up after the end event is guarded, so that both throws below still raise it for the
    // places that wait on it.
    const auto* story = _dataStore->ExpeditionStoryData().TryGet(expeditionID);
    if (!story) throw InvalidOperationError("Cannot trigger Discovery Animation for a non Story Expedition.");
    if (!IsOverworldLocationViewRegistered(story->LocationID)) {
        throw InvalidOperationError("Overworld Locations doesn't contain {}", story->LocationID);
    }
    Guard indicators = IndicatorsHidden();
    // Kept as a handle because the view may go during the pan or the wait; the banner then gets an
    // empty name.
    Handle<OverworldLocationView> location = &GetOverworldLocationView(story->LocationID);
    if (CameraController* camera = _gameCore->MainCameraController()) {
        co_await camera->AutoPanToPoint(location->GetNode().Position());
    }
    co_await Seconds(1);

    OnPlayDiscoveryAnimation.Raise(story->LocationID);
    Handle<NewLocationDiscoveredPanel> banner =
        &_bannerFactory->Create(location ? location->LocationName() : "");
    // Also removes the banner if the sequence is cut short while it shows. The handle is tested
    // because the banner may have gone by itself.
    Guard bannerGone(*this, *_log, [banner] {
        if (banner) banner->GetNode().Destroy();
    });
    banner->AnimatePanel(true);
    co_await Seconds(3);
    // Tested again after the three seconds on show. The second that follows leaves time for the
    // closing animation before bannerGone destroys the node.
    if (banner) banner->AnimatePanel(false);
    co_await Seconds(1);

    letterbox.Release();
    hold.Release();
    blocker.Release();
    // The flags go before the badges are asked again, which they hold back while a discovery plays.
    flags.Release();
    OnRefreshOverworldLocationAttentionBadges.Raise();
    bannerGone.Release();
    indicators.Release();
}

}  // namespace Quillmere
