/*
 * Gives map places their shared behaviour: snapping to the grid, hiding until discovered, playing
 * the reveal and sorting taps from drags. Init and the scene fields supply the state, Setup fixes
 * the cell, and OnLoadComplete chooses the picture once the game has loaded. A place being
 * discovered then listens for its reveal, and for the end of the animation, when the derived
 * class's SetupOverworldView runs. Derived classes also supply HandleTap and RefreshAttention.
 */
#include "world/overworld/view/OverworldLocationView.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/CameraInputHandler.h"
#include "world/overworld/OverworldManager.h"
#include "world/overworld/view/OverworldSceneAssistant.h"
#include "world/overworld/view/OverworldView.h"

namespace Quillmere {

void OverworldLocationView::Init(GameCore& gameCore, OverworldView& overworldView,
                                 OverworldSceneAssistant& sceneAssistant,
                                 HapticFeedbackManager& hapticFeedbackManager, Inventory& inventory,
                                 const DataStore& dataStore, AssetLoader& assetLoader,
                                 OverworldManager& overworldManager, HelpTextFactory helpTextFactory) {
    _gameCore = &gameCore;
    _overworldView = &overworldView;
    _sceneAssistant = &sceneAssistant;
    _hapticFeedbackManager = &hapticFeedbackManager;
    _inventory = &inventory;
    _dataStore = &dataStore;
    _assetLoader = &assetLoader;
    _overworldManager = &overworldManager;
    _helpTextFactory = &helpTextFactory.value;
}

void OverworldLocationView::ReadFields(Fields& fields) {
    fields.Read("locationID", _locationID);
    fields.Read("type", _locationType);
    fields.Read("markerOffset", _markerDisplayOffset);
    // An empty token counts as none, which makes the place discovered from the start.
    if (std::string token; fields.Read("token", token) && !token.empty()) _requiredDiscoverTokenID = token;
    fields.Read("dataOnly", _isDataOnlyLocation);
    fields.Require("picture", _spriteRenderer);
    fields.Require("undiscoveredPicture", _undiscoveredSpriteRenderer);
}

bool OverworldLocationView::IsDiscovered() const {
    return !_requiredDiscoverTokenID || _inventory->HasAny(*_requiredDiscoverTokenID);
}

bool OverworldLocationView::IsLocked() const {
    // Relies on the cell found by Setup(); before that the position is still (0, 0).
    return _overworldView->IsGridPositionLocked(_gridPosition);
}

bool OverworldLocationView::IsAwaitingDiscovery() const {
    return _overworldManager->DiscoveryAnimationPlayingID == _locationID;
}

void OverworldLocationView::Setup() {
    const TileLayer& grid = _sceneAssistant->GridDecoViewLayer();
    _gridPosition = grid.WorldToCell(GetNode().Position());
    const glm::vec2 position = grid.CellToWorld(_gridPosition);
    GetNode().SetPosition(position);
    // Depth follows the snapped position, with y weighing twice as much as x: (10, 20) gives 0.01
    // + 0.04 = 0.05.
    GetNode().SetDepth(0.001f * position.x + 0.002f * position.y);
    if (_isDataOnlyLocation) GetNode().SetActive(false);
}

void OverworldLocationView::Start() {
    _gameCore->AddLoadListener(Bind(&OverworldLocationView::OnLoadComplete));
}

void OverworldLocationView::OnLoadComplete() {
    // A token missing from the data stops loading here with an error, rather than leaving a place
    // that stays unknown without explanation.
    if (_requiredDiscoverTokenID && !_dataStore->DiscoveryTokenData().Contains(*_requiredDiscoverTokenID)) {
        throw InvalidOperationError("RequiredDiscoverTokenID {} could not be found in DiscoveryTokenData!",
                                    *_requiredDiscoverTokenID);
    }
    _undiscoveredSpriteRenderer->GetNode().SetActive(false);
    // Checked before IsDiscovered(), because the token may already be held while the reveal has
    // yet to play.
    if (IsAwaitingDiscovery()) {
        ShowUndiscovered();
        Listen(_overworldManager->OnDiscoverLocationAnimationEnded, [this](const std::string&) {
            // Once the animation has ended there is no reveal left to wait for.
            _awaitingReveal.Renew();
            SetupOverworldView();
        });
        RefreshAttentionAfterDiscoveries();
        return;
    }
    if (!IsDiscovered()) ShowUndiscovered();
}

void OverworldLocationView::ShowUndiscovered() {
    _spriteRenderer->GetNode().SetActive(false);
    _undiscoveredSpriteRenderer->GetNode().SetActive(true);
    // Renewing before listening keeps one reveal listener, however often the place is shown as
    // unknown.
    _awaitingReveal.Renew();
    _awaitingReveal.Listen(_overworldView->OnPlayDiscoveryAnimation,
                           Bind(&OverworldLocationView::OnPlayDiscoveryAnimation));
}

// A place revealed while the map was open was set up as it stood then; it calls for the player once the
// sequence ends, which is when the badges are asked again.
void OverworldLocationView::RefreshAttentionAfterDiscoveries() {
    // Both loading and the reveal come here, so the flag prevents a double refresh.
    if (std::exchange(_refreshesAfterDiscoveries, true)) return;
    Listen(_overworldView->OnRefreshOverworldLocationAttentionBadges, [this] { RefreshAttention(); });
}

void OverworldLocationView::OnPlayDiscoveryAnimation(const std::string& locationID) {
    // The map's event reaches every waiting place, and each answers only to its own ID.
    if (locationID != _locationID) return;
    RefreshAttentionAfterDiscoveries();
    Node& unknown = _undiscoveredSpriteRenderer->GetNode();
    SpriteRenderer& unknownPicture = *_undiscoveredSpriteRenderer;
    Node& known = _spriteRenderer->GetNode();
    // Rise, growth and fade share the same 0.5 seconds. The known picture appears at 0.1, behind
    // the fading one, which is switched off at the end.
    Play(Sequence()
             .Append(LocalMoveYTo(unknown, REVEAL_RISE, 0.5f, Ease::InSine))
             .Join(ScaleTo(unknown, REVEAL_SCALE, 0.5f, Ease::InSine))
             .Join(FadeTo(unknownPicture, 0, 0.5f, Ease::InQuint))
             .CallAt(0.1f, [&known] { known.SetActive(true); })
             .Call([&unknown] { unknown.SetActive(false); }));
    _awaitingReveal.Renew();
}

void OverworldLocationView::OnPointerDown(Pointer& pointer) {
    _hasBeenDragged = false;
    if (CameraController* camera = _gameCore->MainCameraController()) {
        // The camera takes over the press, so the map can be dragged even when the finger lands on
        // a place.
        camera->CameraInputHandler().GrabInProgressDrag(pointer);
    }
}

void OverworldLocationView::OnPointerUp(Pointer& pointer) {
    if (CameraController* camera = _gameCore->MainCameraController())
        camera->CameraInputHandler().DragEnded(pointer);
    // A tap is a release without a drag since the press, and it counts only once the game has
    // loaded. The exchange also clears the flag for the next press.
    if (!std::exchange(_hasBeenDragged, false) && _gameCore->IsLoaded()) HandleTap();
}

void OverworldLocationView::PassPointerClickToExpeditionMarker(const std::string& locationID) {
    // The first marker for this location takes the tap, and no help text is shown.
    for (const auto& [expeditionID, marker] : _overworldView->ExpeditionMarkers()) {
        if (marker && marker->LocationID() == locationID) {
            marker->PerformTap();
            return;
        }
    }
    // Help appears only for an undiscovered place outside the fog, and not while an earlier text
    // is still held.
    if (_undiscoveredHelpText || IsDiscovered() || IsLocked()) return;
    _undiscoveredHelpText = &_helpTextFactory->Create(GetNode().Position());
}

void OverworldLocationView::OnDestroy() {
    // The reveal may still be running on this node when the view goes.
    KillTweens(_undiscoveredSpriteRenderer->GetNode());
}

}  // namespace Quillmere
