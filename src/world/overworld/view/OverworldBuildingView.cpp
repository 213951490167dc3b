/*
 * Shows a building as ruined or rebuilt, keeps its badge and off-screen indicator up to date, and
 * decides what a tap opens. Loading fetches the building's data and sets the view up at once,
 * unless the place is awaiting discovery; then the base class calls SetupOverworldView when the
 * discovery animation ends. The manager's record decides which picture is shown, both at setup and
 * after a rebuild.
 */
#include "world/overworld/view/OverworldBuildingView.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "engine/tween/Tweens.h"
#include "shell/assets/Lookups.h"
#include "shell/scenes/SceneLoader.h"
#include "world/indicators/OffScreenIndicatorPanel.h"
#include "world/overworld/OverworldManager.h"
#include "world/overworld/view/BuildingStatusPanel.h"
#include "world/overworld/view/OverworldView.h"

namespace Quillmere {

void OverworldBuildingView::Init(const BuildingStatusPanel::Factory& buildingStatusPanelFactory,
                                 const BuildingSceneLookup& sceneLookup, SceneLoader& sceneLoader,
                                 OffScreenIndicatorPanel& indicatorPanel) {
    _buildingStatusPanelFactory = &buildingStatusPanelFactory;
    _sceneLookup = &sceneLookup;
    _sceneLoader = &sceneLoader;
    _indicatorPanel = &indicatorPanel;
}

void OverworldBuildingView::ReadFields(Fields& fields) {
    OverworldLocationView::ReadFields(fields);
    // Set after the base has read its fields, so it overrides a type given in the scene.
    _locationType = OverworldLocationType::Building;
    fields.Require("ruinedSprite", _ruinedSprite);
    fields.Require("rebuiltSprite", _rebuiltSprite);
    fields.Read("attentionBadge", _attentionBadge);
}

void OverworldBuildingView::OnLoadComplete() {
    OverworldLocationView::OnLoadComplete();
    _overworldBuildingData = Data().OverworldBuildingData().TryGet(_locationID);
    if (_overworldBuildingData) _locationName = _overworldBuildingData->Name;
    // A building being discovered waits as a ruin, and missing data for it is reported only once
    // setup runs.
    if (IsAwaitingDiscovery()) {
        Picture().SetSprite(_ruinedSprite);
        return;
    }
    SetupOverworldView();
}

void OverworldBuildingView::SetupOverworldView() {
    if (!_overworldBuildingData) throw Error("Couldn't find overworld building data for id: {}", _locationID);
    SetRebuilt(Overworld().IsBuildingRebuilt(_locationID));
    RefreshAttention();
    // Setup can run again when another discovery animation ends; the flag keeps a single inventory
    // listener.
    if (std::exchange(_isListening, true)) return;
    Listen(Items().OnItemChanged, [this](const std::string&, const std::string&, int, int) {
        if (!Overworld().DiscoveryAnimationPlaying) RefreshAttention();
    });
}

void OverworldBuildingView::SetRebuilt(bool isRebuilt) {
    _isRebuilt = isRebuilt;
    Picture().SetSprite(isRebuilt ? _rebuiltSprite : _ruinedSprite);
}

void OverworldBuildingView::RefreshAttention() {
    // Levels are left alone during a discovery animation. A place revealed by it is refreshed
    // afterwards through the base class.
    if (Overworld().DiscoveryAnimationPlaying) return;
    const AttentionLevel level = Overworld().GetAttentionLevelForBuilding(_locationID);
    if (_attentionBadge) _attentionBadge->SetAttentionBadgeLevel(level);
    if (level == AttentionLevel::High) {
        _indicatorPanel->RegisterIndicatorTarget(GetNode());
    } else {
        _indicatorPanel->DeregisterIndicatorTarget(GetNode());
    }
}

void OverworldBuildingView::HandleTap() {
    // A rebuild under way has already been paid for in the player's mind; a second tap would open its
    // panel again.
    if (IsRebuilding()) return;
    if (!IsDiscovered()) {
        PassPointerClickToExpeditionMarker(_locationID);
    } else if (IsLocked()) {
        return;
    } else if (!_isRebuilt) {
        _buildingStatusPanelFactory->Create(*this);
    } else if (_overworldBuildingData && _overworldBuildingData->CanEnterBuilding) {
        // A building without a scene entry ignores the tap, even when its data lets the player in.
        if (const auto scene = _sceneLookup->GetEntry(_locationID))
            _sceneLoader->NavigateToSceneAsync(*scene);
    }
}

void OverworldBuildingView::StartRebuild() {
    if (IsRebuilding() || _isRebuilt) return;
    // The handle keeps IsRebuilding() true until the routine ends, which blocks both further taps
    // and a second start.
    _rebuilding = StartRoutine(Rebuild());
}

// The sprite is swapped while fully faded out, so the change isn't seen. With 0.5 seconds each
// way, the manager is asked after about one second.
Routine OverworldBuildingView::Rebuild() {
    SpriteRenderer& picture = Picture();
    co_await Play(FadeTo(picture, 0, REBUILD_FADE_SECONDS));
    picture.SetSprite(_rebuiltSprite);
    co_await Play(FadeTo(picture, 1, REBUILD_FADE_SECONDS));
    Overworld().RebuildBuilding(_locationID);
    // The manager may have refused: the picture says what it has recorded.
    SetRebuilt(Overworld().IsBuildingRebuilt(_locationID));
    RefreshAttention();
}

}  // namespace Quillmere
