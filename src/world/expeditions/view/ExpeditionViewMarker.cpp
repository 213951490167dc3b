/*
 * Shows one expedition as a marker on the overworld map, keeps its look in step with the
 * expedition and the inventory, and opens the matching panel when tapped. Start finds the
 * expedition and places the marker; once the game has loaded, OnLoadComplete picks the icons and
 * asks for the sprites, and OnMarkerSprites draws the first state and begins listening for
 * changes. Separately, Update follows whether the marker is in view and plays its animations, but
 * not before WaitForCamera or a completed expedition has set _canPlayAnimations.
 */
#include "world/expeditions/view/ExpeditionViewMarker.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/time/TimeManager.h"
#include "core/time/Timer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "shell/assets/AssetLoader.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/CameraInputHandler.h"
#include "shell/scenes/SceneLoader.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/expeditions/view/IExpeditionPanel.h"
#include "world/indicators/OffScreenIndicatorPanel.h"
#include "world/overworld/OverworldManager.h"
#include "world/overworld/view/OverworldSceneAssistant.h"

namespace Quillmere {
namespace {

constexpr std::string_view START_PANEL = "ExpeditionStartPanel";
constexpr std::string_view IN_PROGRESS_PANEL = "ExpeditionInProgressPanel";

// An empty handle is passed over, which UpdateStatus relies on: site expeditions don't set the two
// active icons.
void SetAlpha(const Handle<SpriteRenderer>& renderer, float alpha) {
    if (renderer) renderer->SetAlpha(alpha);
}
void Show(const Handle<SpriteRenderer>& renderer, bool shown) {
    if (renderer) renderer->GetNode().SetActive(shown);
}

}  // namespace

ExpeditionViewMarker& ExpeditionViewMarker::Factory::Create(const std::string& expeditionID,
                                                            const std::string& locationID,
                                                            glm::ivec2 gridPosition,
                                                            glm::vec2 displayOffset) const {
    if (expeditionID.empty()) {
        throw ArgumentError(
            "Expedition markers require a valid expeditionID to be created!\nParameter name: expeditionID");
    }
    ExpeditionViewMarker& made = Make([&](ExpeditionViewMarker& marker) {
        marker._expeditionID = expeditionID;
        marker._locationID = locationID;
        marker._gridPosition = gridPosition;
        marker._displayOffset = displayOffset;
    });
    // The part a finger taps is named after its expedition, for the play scripts.
    if (Node* area = made.GetNode().FindNode("MarkerArea")) area->SetName("Marker " + expeditionID);
    return made;
}

void ExpeditionViewMarker::Init(GameCore& gameCore, Inventory& inventory,
                                ExpeditionManager& expeditionManager, SceneLoader& sceneLoader,
                                SceneManager& scenes, OffScreenIndicatorPanel& indicatorPanel,
                                OverworldManager& overworldManager, AssetLoader& assetLoader,
                                OverworldSceneAssistant& sceneAssistant) {
    _gameCore = &gameCore;
    _inventory = &inventory;
    _expeditionManager = &expeditionManager;
    _sceneLoader = &sceneLoader;
    _scenes = &scenes;
    _indicatorPanel = &indicatorPanel;
    _overworldManager = &overworldManager;
    _assetLoader = &assetLoader;
    _sceneAssistant = &sceneAssistant;
}

void ExpeditionViewMarker::ReadFields(Fields& fields) {
    fields.Require("offset", _markerOffsetTransform);
    fields.Require("rendererRoot", _rendererRootTransfrom);
    fields.Require("marker", _markerSpriteRenderer);
    fields.Require("storyIcon", _storyIconSpriteRenderer);
    fields.Require("storyCantStartIcon", _storyCantStartIconSpriteRenderer);
    fields.Require("discoveryIcon", _discoveryIconSpriteRenderer);
    fields.Require("discoveryCantStartIcon", _discoveryCantStartIconSpriteRenderer);
    fields.Require("siteRewardImage", _siteRewardImage);
    fields.Require("siteStars", _siteStarsHolder);
    fields.Require("starLeft", _starLeftSpriteRenderer);
    fields.Require("starCenter", _starCenterSpriteRenderer);
    fields.Require("starRight", _starRightSpriteRenderer);
    fields.Require("timer", _timerHolder);
    fields.Require("timerText", _timerText);
    fields.Require("dottedLine", _dottedLine);
    fields.Require("collider", _onScreenCollider);
}

void ExpeditionViewMarker::OnCreate() {
    _siteRewardImage->SetSprite(nullptr);
    Show(_siteRewardImage, false);
    for (const auto* icon : {&_storyIconSpriteRenderer, &_storyCantStartIconSpriteRenderer,
                             &_discoveryIconSpriteRenderer, &_discoveryCantStartIconSpriteRenderer}) {
        Show(*icon, false);
    }
    _siteStarsHolder->SetActive(false);
}

void ExpeditionViewMarker::Start() {
    _expedition = _expeditionManager->AllExpeditions().at(_expeditionID);
    _markerOffsetTransform->SetLocalPosition(_markerOffsetTransform->LocalPosition() + _displayOffset);
    GetNode().SetName("ExpeditionMarker(" + _expeditionID + ")");
    // A location not seen yet hides its marker until PlayFirstSightAnimation drops it in. A seen
    // one starts small, to grow when it comes on screen, except while its expedition runs:
    // PlaySeenAnimation doesn't rescale that one, so a small start would last.
    if (!_overworldManager->HasLocationBeenSeen(_locationID)) {
        _rendererRootTransfrom->SetActive(false);
    } else if (!_expedition->IsInProgress()) {
        _rendererRootTransfrom->SetScale(OFF_SCREEN_MARKER_SCALE);
    }
    StartRoutine(WaitForCamera());

    const glm::vec2 position = _sceneAssistant->GridDecoViewLayer().CellToWorld(_gridPosition);
    GetNode().SetPosition(position);
    // y counts twice as much as x: at (10, 20) the depth is 0.01 + 0.04 - 0.01 = 0.04. Markers in
    // one row still differ by their x.
    GetNode().SetDepth(0.001f * position.x + 0.002f * position.y - 0.01f);
    _gameCore->AddLoadListener(Bind(&ExpeditionViewMarker::OnLoadComplete));
}

// Holds back the on-screen checks in Update, which would otherwise measure against a camera whose
// scene settings aren't applied yet.
Routine ExpeditionViewMarker::WaitForCamera() {
    co_await Until([this] {
        const CameraController* camera = _gameCore->MainCameraController();
        return camera && camera->HasAppliedSceneCameraSettings();
    });
    co_await Seconds(0.25f);
    _canPlayAnimations = true;
}

void ExpeditionViewMarker::OnLoadComplete() {
    _markerSpriteRenderer->SetSprite(nullptr);
    _dottedLine->GetNode().SetActive(false);
    std::string markerID = "Expedition";
    switch (_expedition->ExpeditionType()) {
        case ExpeditionType::Story:
            _activeIconSpriteRenderer = _storyIconSpriteRenderer;
            _activeCantStartIconSpriteRenderer = _storyCantStartIconSpriteRenderer;
            break;
        case ExpeditionType::Discovery:
            _activeIconSpriteRenderer = _discoveryIconSpriteRenderer;
            _activeCantStartIconSpriteRenderer = _discoveryCantStartIconSpriteRenderer;
            break;
        // A site shows its reward image in place of the icons, so the active icon handles stay as
        // they were. One without an entry among the sites has no image to load, and throws.
        case ExpeditionType::Site: {
            markerID = "ExpeditionSite";
            Show(_siteRewardImage, true);
            const auto site = _expeditionManager->ExpeditionSites().find(_expeditionID);
            if (site == _expeditionManager->ExpeditionSites().end()) {
                throw ArgumentError(
                    "Cannot find Site for provided _expeditionID\nParameter name: _expeditionID");
            }
            _assetLoader->LoadRootSpriteAsync(
                site->second->Data().DisplayImage,
                Bind([this](const Sprite* sprite) { _siteRewardImage->SetSprite(sprite); }));
            break;
        }
    }
    _assetLoader->LoadMarkerAsync(markerID, Bind(&ExpeditionViewMarker::OnMarkerSprites));
}

// Everything that needs the sprites begins here. A completed expedition is hidden and gets no
// listeners.
void ExpeditionViewMarker::OnMarkerSprites(const MarkerSprites& sprites) {
    if (_expedition->IsComplete()) {
        _canPlayAnimations = true;
        GetNode().SetActive(false);
        return;
    }
    _markerSprite = sprites.BaseSprite;
    _markerCantStartSprite = sprites.CantStartSprite;
    _hasSprites = true;
    UpdateStatus();
    UpdateAttention();
    UpdateSiteStars();
    Listen(_expedition->OnExpeditionStarted, [this](const std::string&) { HandleStarted(); });
    Listen(_expedition->OnExpeditionComplete, [this](const std::string&) { HandleCompleted(); });
    // Gaining or spending items can change whether the costs are covered, and with that the
    // sprite.
    Listen(_inventory->OnItemChanged, [this](const std::string&, const std::string&, int, int) {
        UpdateStatus();
        UpdateAttention();
    });
    // The listener above hears only later starts, so an expedition already running gets its dotted
    // line here.
    if (_expedition->IsInProgress()) HandleStarted();
}

void ExpeditionViewMarker::UpdateStatus() {
    if (!_hasSprites) return;
    const bool inProgress = _expedition->IsInProgress();
    // A running expedition counts as startable, so it keeps its normal sprite and icon and doesn't
    // switch to the ones for a run that can't begin.
    const bool canStart = inProgress || _expedition->CanStartAndCanAfford();
    _markerSpriteRenderer->SetSprite(canStart ? _markerSprite : _markerCantStartSprite);
    _timerHolder->SetActive(inProgress);
    Show(_activeIconSpriteRenderer, canStart);
    Show(_activeCantStartIconSpriteRenderer, !canStart);
    SetAlpha(_siteRewardImage, inProgress ? 0.5f : 1);
    SetAlpha(_activeIconSpriteRenderer, inProgress ? 0.75f : 1);
    SetAlpha(_activeCantStartIconSpriteRenderer, inProgress ? 0.75f : 1);
}

void ExpeditionViewMarker::UpdateAttention() {
    if (_expedition->GetAttentionLevel() == AttentionLevel::High) {
        _indicatorPanel->RegisterIndicatorTarget(GetNode());
    } else {
        _indicatorPanel->DeregisterIndicatorTarget(GetNode());
    }
}

void ExpeditionViewMarker::UpdateSiteStars() {
    if (_expedition->ExpeditionType() != ExpeditionType::Site) return;
    const auto site = _expeditionManager->ExpeditionSites().find(_expeditionID);
    if (site == _expeditionManager->ExpeditionSites().end()) return;
    _siteStarsHolder->SetActive(true);
    const int index = site->second->Progression().CurrentElementIndex();
    // The middle star comes first, then the left, then the right: index 0 shows none, 2 shows the
    // middle and left, 3 shows all three.
    _starCenterSpriteRenderer->SetActive(index > 0);
    _starLeftSpriteRenderer->SetActive(index > 1);
    _starRightSpriteRenderer->SetActive(index > 2);
}

void ExpeditionViewMarker::HandleStarted() {
    UpdateStatus();
    UpdateAttention();
    Node& line = _dottedLine->GetNode();
    line.SetActive(true);
    // The line is moved to the scene root, at position 0 and scale 1, so that the marker's own
    // movement and scale don't shift its points. It then no longer goes with the marker, so
    // HandleCompleted and OnDestroy have to destroy it.
    line.SetParent(GetNode().GetScene().Root());
    line.SetPosition({0, 0});
    line.SetScale(1);
    _dottedLine->SetPoints({_markerOffsetTransform->Position(), DOTTED_LINE_END});
}

void ExpeditionViewMarker::HandleCompleted() {
    UpdateAttention();
    UpdateSiteStars();
    UpdateStatus();
    // UpdateAttention may just have registered the marker, so it is taken off here whatever its
    // level.
    _indicatorPanel->DeregisterIndicatorTarget(GetNode());
    if (_dottedLine) _dottedLine->GetNode().Destroy();
    GetNode().SetActive(false);
}

void ExpeditionViewMarker::Update(float /*seconds*/) {
    if (_expedition && _expedition->IsInProgress() && _expedition->Timer()) {
        const auto remaining = std::chrono::duration_cast<TimeSpan>(
            std::chrono::duration<double>(_expedition->Timer()->SecondsRemaining()));
        _timerText->SetText(TimeManager::GetPreviewTimeString(remaining, true));
    }
    if (!_canPlayAnimations || !_gameCore->MainCameraController()) return;
    const Rect bounds = _onScreenCollider->WorldBounds();
    // A marker counts as on screen only once it is wholly in view, and as off only once it is
    // wholly out. Half in view it keeps its last state, so the animations don't flicker at the
    // edge.
    const bool isOnScreen = _isOnScreen ? !_indicatorPanel->IsCompletelyOffScreen(bounds)
                                        : _indicatorPanel->IsCompletelyOnScreen(bounds);
    if (isOnScreen == _isOnScreen) return;
    if (_overworldManager->HasLocationBeenSeen(_locationID)) {
        PlaySeenAnimation(isOnScreen);
    } else {
        PlayFirstSightAnimation(isOnScreen);
    }
    _isOnScreen = isOnScreen;
}

void ExpeditionViewMarker::PlaySeenAnimation(bool isOnScreen) {
    if (_expedition->IsInProgress()) return;
    Node& root = *_rendererRootTransfrom;
    KillTweens(root);
    if (!isOnScreen) {
        root.SetScale(OFF_SCREEN_MARKER_SCALE);
        return;
    }
    Play(ScaleTo(root, 1.0f, 0.25f, Ease::OutBack));
}

void ExpeditionViewMarker::PlayFirstSightAnimation(bool isOnScreen) {
    Node& root = *_rendererRootTransfrom;
    KillTweens(root);
    if (!isOnScreen) {
        root.SetActive(false);
        return;
    }
    root.SetActive(true);
    root.SetScale(1);
    const float markerHeight = _markerSpriteRenderer->WorldBounds().Size().y;
    const float cameraHeight = 2 * _gameCore->MainCameraController()->MainCamera().OrthographicSize();
    // Starts above the view: with a marker 2 units high and an orthographic size of 5, it begins
    // at 1 + 10 = 11 and falls to 0. The scale is set first, because the marker's height is
    // measured with it.
    root.SetLocalPosition({0, markerHeight / 2 + cameraHeight});
    Play(LocalMoveYTo(root, 0, 0.5f, Ease::OutExpo).OnComplete(Bind([this] {
        // The location counts as seen only when the fall ends. A marker that leaves the screen
        // earlier is hidden again, and falls anew the next time.
        _overworldManager->AddSeenLocation(_locationID);
    })));
}

// The press is handed to the camera too, so a drag that begins on a marker isn't lost to it.
void ExpeditionViewMarker::OnPointerDown(Pointer& pointer) {
    _hasBeenDragged = false;
    if (CameraController* camera = _gameCore->MainCameraController()) {
        camera->CameraInputHandler().GrabInProgressDrag(pointer);
    }
}

// The camera's drag is ended either way, but only a press that wasn't dragged counts as a tap.
void ExpeditionViewMarker::OnPointerUp(Pointer& pointer) {
    if (CameraController* camera = _gameCore->MainCameraController())
        camera->CameraInputHandler().DragEnded(pointer);
    if (!_hasBeenDragged) HandleTap();
    _hasBeenDragged = false;
}

void ExpeditionViewMarker::HandleTap() {
    if (!_expedition) return;
    if (_expedition->IsInProgress()) {
        OpenPanel(std::string(IN_PROGRESS_PANEL));
    } else if (!_expedition->IsComplete()) {
        OpenPanel(std::string(START_PANEL));
    }
}

// The panel is named by its scene, and handed the expedition once it is there. Should the scene not come,
// nothing is left waiting for it.
void ExpeditionViewMarker::OpenPanel(const std::string& sceneName) {
    // A panel scene that is already loaded is removed first, so the tap brings up a new one for
    // this expedition.
    if (_sceneLoader->IsSceneLoaded(sceneName)) _sceneLoader->RemoveSceneAsync(sceneName);
    SceneManager* scenes = _scenes;
    std::shared_ptr<Expedition> expedition = _expedition;
    // Captures copies and not this, so it doesn't need the marker to be there when the scene has
    // loaded. The shared pointer keeps the expedition alive until then.
    _sceneLoader->AddSceneAsync(sceneName, [scenes, expedition, sceneName](bool success) {
        if (!success) return;
        Scene* scene = scenes->FindScene(sceneName);
        if (!scene) return;
        if (auto* panel = scene->Root().Find<IExpeditionPanel>()) panel->Setup(expedition);
    });
}

void ExpeditionViewMarker::OnDestroy() {
    if (_rendererRootTransfrom) KillTweens(*_rendererRootTransfrom);
    // While still under the marker, the line goes with it; once moved to the scene root, it has to
    // be destroyed here.
    if (_dottedLine && _dottedLine->GetNode().Parent() != &GetNode()) _dottedLine->GetNode().Destroy();
}

}  // namespace Quillmere
