/*
 * Eases the camera toward a target point while keeping zoom and view within the scene's bounds.
 * Pans only set the target; Update moves the node, and KeepViewInBounds then settles the zoom and,
 * unless the camera is stretchy, the position. A map from scene name to position and zoom starts
 * with defaults in Setup, takes in the view of a scene being left, and gives it back when a scene
 * change completes. Init must run before Start, which already uses the services it hands over.
 */
#include "shell/camera/CameraController.h"

#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/ui/Canvas.h"
#include "garden/grid/GardenManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/cutscenes/CutsceneManager.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere::inline CameraControl {
namespace {

constexpr float ZOOM_OUT_SECONDS_PER_UNIT = 3;

}  // namespace

// Stores plain pointers without owning anything, so the services must outlive the camera.
void CameraController::Init(SceneLoader& sceneLoader, MilestoneManager& milestoneManager, GameCore& gameCore,
                            ModalDialogManager& modalDialogManager, CutsceneManager& cutsceneManager,
                            const GardenManager& gardenManager, InputBlocker::Factory& inputBlockerFactory,
                            const TutorialManager& tutorialManager) {
    _sceneLoader = &sceneLoader;
    _milestoneManager = &milestoneManager;
    _gameCore = &gameCore;
    _modalDialogManager = &modalDialogManager;
    _cutsceneManager = &cutsceneManager;
    _gardenManager = &gardenManager;
    _inputBlockerFactory = &inputBlockerFactory;
    _tutorialManager = &tutorialManager;
}

// The new bounds take effect at once, not at the next Update, so the zoom may shrink here.
void CameraController::SetCameraBounds(WorldBounds& cameraBounds) {
    _cameraBounds = &cameraBounds;
    KeepViewInBounds();
}

// Clamped on entry, so such a pan does not use the edge stretch that PanByVector allows.
void CameraController::PanToPoint(glm::vec2 targetPoint) {
    if (IsInitialised()) SetTargetPoint(ClampPoint(targetPoint), false);
}

void CameraController::SnapToPoint(glm::vec2 targetPoint) {
    if (!IsInitialised()) return;
    PanToPoint(targetPoint);
    JumpToTarget();
}

// The flag records who asked last: PanToPointYieldable stops waiting once the player has taken
// over.
void CameraController::SetTargetPoint(glm::vec2 newTargetPoint, bool isUserInput) {
    _targetPoint = newTargetPoint;
    _isManualPan = isUserInput;
}

void CameraController::PanByVector(glm::vec2 deltaVector, bool isUserInput) {
    if (!IsInitialised()) return;
    if (_cameraStretchy && _onlyHorizontal) deltaVector.y = 0;

    const glm::vec2 wanted = _targetPoint + deltaVector;
    const glm::vec2 inside = ClampPoint(wanted);
    // The distance by which the wish leaves the bounds; a stretchy camera may keep part of it.
    // With 8 units over and 2 allowed, the mix factor is 0.25 and the target ends 2 units outside.
    // With nothing over, the comparison fails and no division by zero can occur.
    const float overshoot = glm::distance(inside, wanted);
    const float allowed = _cameraStretchy ? _edgeStretchDistance : 0;
    SetTargetPoint(overshoot > allowed ? glm::mix(inside, wanted, allowed / overshoot) : wanted, isUserInput);
}

// Brings a stretched target back to the edge, and Update then eases the view after it. Counts as
// user input.
void CameraController::Release() {
    if (IsInitialised()) SetTargetPoint(ClampPoint(_targetPoint), true);
}

// Compares squared lengths, so the threshold is in squared units: 0.01 would mean a tenth of a
// unit. The target is clamped first, so one beyond the edge counts as reached at the edge.
bool CameraController::HasReachedTargetPoint() const {
    const glm::vec2 gap = ClampPoint(_targetPoint) - GetNode().Position();
    return glm::dot(gap, gap) < TARGET_REACHED_THRESHOLD;
}

Routine CameraController::PanToPointYieldable(glm::vec2 targetPoint) {
    PanToPoint(targetPoint);
    // Holds a Handle and tests it each time, as the camera may go away during the wait. A locked
    // camera ends the wait too, because Update would not move it and the target might never be
    // reached.
    co_await Until([camera = Handle(this)] {
        const bool canMove = camera && camera->IsInitialised() && !camera->_lockCamera;
        return !canMove || camera->_isManualPan || camera->HasReachedTargetPoint();
    });
}

// The glide is the camera's own routine, so the damping comes back even if whoever waits is stopped.
Routine CameraController::AutoPanToPoint(glm::vec2 targetPoint) {
    co_await StartRoutine(Glide(targetPoint));
}

// Only the damping changes. Other modes throw before anything is touched.
void CameraController::SetCameraMode(CameraMode cameraMode) {
    if (cameraMode != CameraMode::NORMAL && cameraMode != CameraMode::AUTOPAN) {
        throw InvalidOperationError("Cannot set camera mode to unsupported mod {}",
                                    static_cast<int>(cameraMode));
    }
    _damping = cameraMode == CameraMode::AUTOPAN ? AUTOPAN_CAMERA_DAMPING : DEFAULT_CAMERA_DAMPING;
}

float CameraController::ClampZoom(float zoom) const {
    if (IsInitialised()) {
        // The largest zoom whose view still fits: bounds of 20 by 10 over a view of 8 by 5 at zoom
        // 1 give 2.5 and 2, so 2 is the limit.
        const glm::vec2 fitting = _cameraBounds->Extents() / ViewExtents(1);
        zoom = std::min({zoom, fitting.x, fitting.y});
    }
    // Comes last, so the minimum wins over fitting: with a limit of 2 and a minimum of 2.5 the
    // zoom is 2.5.
    return std::clamp(zoom, _minZoom, _maxZoom);
}

bool CameraController::GardenCameraLocked() const {
    return _milestoneManager->PlayerLevel() < CAMERA_UNLOCK_LEVEL;
}

void CameraController::ReadFields(Fields& fields) {
    // One name covers two fields: "hiveCamera" reads "hiveCameraPosition" and "hiveCameraZoom".
    const auto readState = [&](const std::string& name, SavedCameraState& state) {
        fields.Read(name + "Position", state.CameraPosition);
        fields.ReadPositive(name + "Zoom", state.ZoomValue);
    };
    readState("gardenCamera", _garden);
    readState("gardenCameraLock", _gardenLock);
    readState("overworldCamera", _overworld);
    readState("hiveCamera", _hive);
    readState("hiveWorkshopCamera", _hiveWorkshop);
    fields.ReadPositive("defaultZoom", _defaultZoom);
    fields.ReadPositive("minZoom", _minZoom);
    fields.ReadPositive("maxZoom", _maxZoom);
    fields.Read("lockCamera", _lockCamera);
    fields.Read("cameraStretchy", _cameraStretchy);
    fields.ReadPositive("edgeStretchDistance", _edgeStretchDistance);
    fields.Read("onlyHorizontal", _onlyHorizontal);
    // std::clamp in ClampZoom requires that the lower limit is not above the upper one.
    if (_minZoom > _maxZoom) fields.Fail("minZoom is above maxZoom");

    _mainCamera = GetNode().Get<Camera>();
    _cameraInputHandler = GetNode().Find<Quillmere::CameraInputHandler>();
    if (!_mainCamera || !_cameraInputHandler)
        fields.Fail("<CameraController> stands in a <Camera> that also holds a <CameraInputHandler>");
}

void CameraController::OnCreate() {
    // Taken before this class sets a size, as the base for zoom 1. Read later, it would already
    // contain a zoom.
    _initialOrthographicSize = _mainCamera->OrthographicSize();
    _cameraInputHandler->SetCameraController(*this);
}

void CameraController::Start() {
    _gameCore->AddLoadListener(Bind(&CameraController::Setup));
}

void CameraController::Update(float seconds) {
    if (!IsInitialised()) return;
    // The lock stops only the easing. The bounds are still applied, since the view changes with
    // the screen's aspect.
    if (!_lockCamera) {
        GetNode().SetPosition(
            SmoothDamp(GetNode().Position(), _targetPoint, _currentVelocity, _damping, seconds));
    }
    KeepViewInBounds();
}

void CameraController::Setup() {
    // Must come before the first scene's settings are applied, which are read from the map filled
    // here.
    SaveCameraDefaults();
    ApplySceneCameraSettings(_sceneLoader->CurrentSceneName());
    Listen(_sceneLoader->OnSceneChangeStart, &CameraController::HandleSceneChangeStart);
    Listen(_sceneLoader->OnSceneChangeComplete,
           [this](const std::string&, const std::string& sceneName) { ApplySceneCameraSettings(sceneName); });
    Listen(_milestoneManager->OnPlayerLevelChanged, &CameraController::HandlePlayerLevelChanged);
}

// With an aspect of 1.6, a base size of 5, zoom 2 and scale 1, the result is 16 by 10.
glm::vec2 CameraController::ViewExtents(float zoom) const {
    return glm::vec2(_mainCamera->Aspect(), 1) * _initialOrthographicSize * zoom * WidthKeepingScale();
}

// A zoom is the view on the screen that the game is laid out for. Where the scene's bounds keep their width,
// a narrower screen sees that view's width and more height; otherwise it sees the height and less width.
float CameraController::WidthKeepingScale() const {
    if (!IsInitialised() || !_cameraBounds->KeepsWidth()) return 1;
    constexpr float LAYOUT_ASPECT = Canvas::DESIGN_SIZE.x / Canvas::DESIGN_SIZE.y;
    // With a layout aspect of 1.5 and a screen of 1.2 the scale is 1.25, and 1.2 times 1.25
    // restores the layout's width. A wider screen stays at 1.
    return std::max(1.0f, LAYOUT_ASPECT / _mainCamera->Aspect());
}

glm::vec2 CameraController::ClampPoint(glm::vec2 point) const {
    return IsInitialised() ? _cameraBounds->GetClosestInBoundsPoint(point, GetCameraSize()) : point;
}

void CameraController::SetZoom(float zoom) {
    _currentZoom = zoom;
    KeepViewInBounds();
}

void CameraController::KeepViewInBounds() {
    // The zoom goes first because the clamping of points depends on the camera's size. A stretchy
    // camera stops after it, or its target could not stay past the edge.
    _currentZoom = ClampZoom(_currentZoom);
    _mainCamera->SetOrthographicSize(ViewExtents(_currentZoom).y);
    if (_cameraStretchy) return;
    _targetPoint = ClampPoint(_targetPoint);
    GetNode().SetPosition(ClampPoint(GetNode().Position()));
}

void CameraController::JumpToTarget() {
    GetNode().SetPosition(_targetPoint);
    // Without this, SmoothDamp would carry the old motion on from the new place.
    _currentVelocity = {};
}

Routine CameraController::Glide(glm::vec2 targetPoint) {
    SetCameraMode(CameraMode::AUTOPAN);
    co_await PanToPointYieldable(targetPoint);
    ResetCameraMode();
}

// Overwrites views remembered since the last call. It runs again at the unlock level so that the
// garden gets its unlocked view.
void CameraController::SaveCameraDefaults() {
    _sceneCameraSettings[GARDEN_SCENE_NAME] = GardenCameraLocked() ? _gardenLock : _garden;
    _sceneCameraSettings[OVERWORLD_SCENE_NAME] = _overworld;
    _sceneCameraSettings[HIVE_SCENE_NAME] = _hive;
    _sceneCameraSettings[HIVE_WORKSHOP_SCENE_NAME] = _hiveWorkshop;
}

void CameraController::HandleSceneChangeStart(const std::string& oldSceneName, const std::string&) {
    // The tutorial's steps count on each scene's default view.
    if (_tutorialManager->IsTutorialActive()) return;

    // When one change overtakes another, its "old" scene was never on screen.
    const bool wasShown = std::exchange(_hasAppliedSceneCameraSettings, false);
    // The two hive scenes are left out, so their stored defaults are not replaced by where the
    // player stopped.
    if (!wasShown || oldSceneName == HIVE_SCENE_NAME || oldSceneName == HIVE_WORKSHOP_SCENE_NAME) return;
    _sceneCameraSettings[oldSceneName] = {GetNode().Position(), _currentZoom};
}

void CameraController::ApplySceneCameraSettings(const std::string& sceneName) {
    const auto stored = _sceneCameraSettings.find(sceneName);
    // A scene without an entry opens at the origin with the default zoom.
    const SavedCameraState state =
        stored == _sceneCameraSettings.end() ? SavedCameraState{{0, 0}, _defaultZoom} : stored->second;
    SetTargetPoint(state.CameraPosition, false);
    JumpToTarget();
    // Follows the jump, so that the new position is clamped for the new zoom.
    SetZoom(state.ZoomValue);
    CheckIfZoomShouldBeLocked();
    _hasAppliedSceneCameraSettings = true;
}

void CameraController::CheckIfZoomShouldBeLocked() {
    _lockZoom = _sceneLoader->IsSceneLoaded(HIVE_WORKSHOP_SCENE_NAME) ||
                (_sceneLoader->IsSceneLoaded(GARDEN_SCENE_NAME) && GardenCameraLocked());
}

void CameraController::HandlePlayerLevelChanged(int, int newLevel) {
    // Tests for the exact level, so later levels do not repeat the zoom-out.
    if (newLevel != CAMERA_UNLOCK_LEVEL) return;
    // Picks the unlocked garden view only if PlayerLevel() already reports the new level when the
    // event is raised.
    SaveCameraDefaults();
    StartRoutine(Level4ZoomOut());
}

bool CameraController::IsPlayerBusy() const {
    return _modalDialogManager->IsShowingDialog() || _cutsceneManager->IsCutscenePlaying() ||
           _gardenManager->FlowerDiscoveredAnimationPlaying;
}

// Shows the player that the garden is larger than it seemed, after a full second with nothing else to watch.
Routine CameraController::Level4ZoomOut() {
    co_await Seconds(1);
    do {
        while (IsPlayerBusy()) co_await NextFrame();
        co_await Seconds(1);
    } while (IsPlayerBusy());

    // Nothing is awaited between the last busy check and these two, so no other routine gets a
    // turn in between. As locals of the routine they last through the waits below and go when it
    // ends or is destroyed.
    const Guard blocker = _inputBlockerFactory->CreateScoped(0);
    const DialogHold hold = _modalDialogManager->Hold();
    OnPanningStarted.Raise();
    _level4ZoomOutAnimationPlaying = true;

    co_await Seconds(1);
    co_await _cameraInputHandler->CameraPanSequence(GardenCameraZoom(), ZOOM_OUT_SECONDS_PER_UNIT);
    co_await Seconds(1);

    // Raised before the flag is cleared, as OnPanningStarted is raised before it is set, so a
    // listener called at once still sees the earlier value.
    OnPanningFinished.Raise();
    _level4ZoomOutAnimationPlaying = false;
}

}  // namespace Quillmere::inline CameraControl
