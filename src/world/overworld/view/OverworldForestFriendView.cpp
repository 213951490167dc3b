/*
 * Shows a friend's home on the map, keeps its badge and off-screen indicator in step with the
 * friend's attention level, and opens the home on a tap. Setup follows loading, or the end of the
 * discovery animation if the home is being found. At friendship level 0 with cutscenes enabled, a
 * tap starts a routine on the game core that plays the introduction and then loads the home scene.
 */
#include "world/overworld/view/OverworldForestFriendView.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "shell/assets/Lookups.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"
#include "world/friends/ForestFriendManager.h"
#include "world/indicators/OffScreenIndicatorPanel.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {
namespace {

// The introduction replaces the map, and this view with it, so the way on belongs to the game.
Routine OpenHomeAfterIntroduction(CutsceneManager& cutsceneManager, SceneLoader& sceneLoader,
                                  std::string homeScene, std::string cutsceneID) {
    // The subscription precedes the cutscene so that even an immediate end is noticed. The flag
    // lives in the routine, and is declared first so that it outlasts the subscription that refers
    // to it.
    bool hasEnded = false;
    const Subscription ending = cutsceneManager.OnCutsceneEnd.Subscribe([&hasEnded] { hasEnded = true; });
    cutsceneManager.PlayCutscene(std::move(cutsceneID));
    co_await Until([&hasEnded] { return hasEnded; });
    sceneLoader.NavigateToSceneAsync(homeScene);
}

}  // namespace

void OverworldForestFriendView::Init(const BuildingSceneLookup& sceneLookup, SceneLoader& sceneLoader,
                                     ForestFriendManager& forestFriendManager,
                                     OffScreenIndicatorPanel& indicatorPanel,
                                     CutsceneManager& cutsceneManager) {
    _sceneLookup = &sceneLookup;
    _sceneLoader = &sceneLoader;
    _forestFriendManager = &forestFriendManager;
    _indicatorPanel = &indicatorPanel;
    _cutsceneManager = &cutsceneManager;
}

void OverworldForestFriendView::ReadFields(Fields& fields) {
    OverworldLocationView::ReadFields(fields);
    // Overrides any type the base class read from the scene.
    _locationType = OverworldLocationType::ForestFriend;
    fields.Read("attentionBadge", _attentionBadge);
}

// When this home is the one being found, the map's sequence reveals it and then sets it up; the view never
// starts a sequence of its own.
void OverworldForestFriendView::OnLoadComplete() {
    OverworldLocationView::OnLoadComplete();
    // Without data the name simply stays as it was; nothing is thrown.
    if (const auto* data = Data().ForestFriendData().TryGet(_locationID)) _locationName = data->Name;
    if (IsAwaitingDiscovery()) return;
    SetupOverworldView();
}

void OverworldForestFriendView::SetupOverworldView() {
    RefreshAttention();
    // Setup may be repeated after later discoveries, but the inventory should be listened to once.
    if (std::exchange(_isListening, true)) return;
    Listen(Items().OnItemChanged, [this](const std::string&, const std::string&, int, int) {
        if (!Overworld().DiscoveryAnimationPlaying) RefreshAttention();
    });
}

void OverworldForestFriendView::RefreshAttention() {
    // Badge and indicator keep their state during a discovery animation; a home revealed by it is
    // asked again afterwards.
    if (Overworld().DiscoveryAnimationPlaying) return;
    const AttentionLevel level = _forestFriendManager->GetAttentionLevelForForestFriend(_locationID);
    if (_attentionBadge) _attentionBadge->SetAttentionBadgeLevel(level);
    if (level == AttentionLevel::High) {
        // Only the High level earns an off-screen indicator; at other levels just the badge
        // reflects the result.
        _indicatorPanel->RegisterIndicatorTarget(GetNode());
    } else {
        _indicatorPanel->DeregisterIndicatorTarget(GetNode());
    }
}

void OverworldForestFriendView::HandleTap() {
    // An undiscovered home passes its tap to the marker, whereas a discovered but locked one
    // ignores it.
    if (!IsDiscovered()) {
        PassPointerClickToExpeditionMarker(_locationID);
    } else if (!IsLocked()) {
        OpenHome();
    }
}

void OverworldForestFriendView::OpenHome() {
    const std::optional<std::string> home = _sceneLookup->GetEntry(_locationID);
    // A home with no scene entry can't be opened, so the introduction isn't played either.
    if (!home) return;
    const ForestFriend& forestFriend = *_forestFriendManager->ForestFriendCollection().at(_locationID);
    // Level 0 with cutscenes enabled goes on to the introduction. Level 2, or level 0 with
    // cutscenes disabled, opens the home directly.
    if (forestFriend.FriendshipLevel() != 0 || !_cutsceneManager->CutscenesEnabled()) {
        _sceneLoader->NavigateToSceneAsync(*home);
        return;
    }
    Core().StartRoutine(OpenHomeAfterIntroduction(*_cutsceneManager, *_sceneLoader, *home,
                                                  forestFriend.Data().IntroductionCutscene));
}

}  // namespace Quillmere
