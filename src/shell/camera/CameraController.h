#pragma once

#include <map>
#include <string>

#include "engine/render/Camera.h"
#include "shell/camera/CameraInputHandler.h"
#include "shell/camera/WorldBounds.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

class CutsceneManager;
class GameCore;
class GardenManager;
class MilestoneManager;
class ModalDialogManager;
class SceneLoader;
class TutorialManager;

inline namespace CameraControl {

enum class CameraMode { NORMAL, AUTOPAN };

// Steers the game's one camera: eases it toward a target, keeps its view inside the scene's bounds, and
// remembers where the player left each scene. A larger zoom shows more of the world.
class CameraController final : public Component {
public:
    static constexpr int CAMERA_UNLOCK_LEVEL = 4;
    static constexpr float DEFAULT_CAMERA_DAMPING = 0.05f;
    static constexpr float AUTOPAN_CAMERA_DAMPING = 0.4f;
    static constexpr float TARGET_REACHED_THRESHOLD = 0.01f;  // world units, squared

    // Raised round the zoom-out that opens the garden, and by no other movement.
    Event<> OnPanningStarted;
    Event<> OnPanningFinished;

    void Init(SceneLoader& sceneLoader, MilestoneManager& milestoneManager, GameCore& gameCore,
              ModalDialogManager& modalDialogManager, CutsceneManager& cutsceneManager,
              const GardenManager& gardenManager, InputBlocker::Factory& inputBlockerFactory,
              const TutorialManager& tutorialManager);

    Camera& MainCamera() const { return *_mainCamera; }
    Quillmere::CameraInputHandler& CameraInputHandler() const { return *_cameraInputHandler; }
    glm::vec2 WorldToScreenPoint(glm::vec2 point) const { return _mainCamera->WorldToScreenPoint(point); }
    glm::vec2 ScreenToWorldPoint(glm::vec2 point) const { return _mainCamera->ScreenToWorldPoint(point); }
    // Half the visible width and height, in world units.
    glm::vec2 GetCameraSize() const { return ViewExtents(_currentZoom); }

    void SetCameraBounds(WorldBounds& cameraBounds);
    // Until a scene has handed over its bounds, the camera does not pan.
    bool IsInitialised() const { return static_cast<bool>(_cameraBounds); }

    void PanToPoint(glm::vec2 targetPoint);
    void SnapToPoint(glm::vec2 targetPoint);
    void SetTargetPoint(glm::vec2 newTargetPoint, bool isUserInput);
    void PanByVector(glm::vec2 deltaVector, bool isUserInput);
    // The last finger has lifted.
    void Release();
    bool HasReachedTargetPoint() const;

    // Both end on arrival, or when the player takes over. The second glides slowly.
    Routine PanToPointYieldable(glm::vec2 targetPoint);
    Routine AutoPanToPoint(glm::vec2 targetPoint);
    void SetCameraMode(CameraMode cameraMode);
    void ResetCameraMode() { SetCameraMode(CameraMode::NORMAL); }

    float CurrentZoom() const { return _currentZoom; }
    void ZoomByDelta(float factor) { SetZoom(_currentZoom * factor); }
    void ZoomByDeltaAdditive(float zoomDelta) { SetZoom(_currentZoom + zoomDelta); }
    // The nearest zoom within the limits whose view, on this screen, fits into the bounds.
    float ClampZoom(float zoom) const;

    bool LockCamera() const { return _lockCamera; }
    bool LockZoom() const { return _lockZoom; }
    bool GardenCameraLocked() const;
    bool Level4ZoomOutAnimationPlaying() const { return _level4ZoomOutAnimationPlaying; }
    // False while the scene is changing.
    bool HasAppliedSceneCameraSettings() const { return _hasAppliedSceneCameraSettings; }
    float GardenCameraZoom() const { return _garden.ZoomValue; }
    float GardenCameraLockZoom() const { return _gardenLock.ZoomValue; }
    glm::vec2 HiveStartingCameraPosition() const { return _hive.CameraPosition; }

private:
    struct SavedCameraState {
        glm::vec2 CameraPosition;
        float ZoomValue;
    };

    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Update(float seconds) override;
    void Setup();

    glm::vec2 ViewExtents(float zoom) const;
    float WidthKeepingScale() const;
    glm::vec2 ClampPoint(glm::vec2 point) const;
    void SetZoom(float zoom);
    void KeepViewInBounds();
    void JumpToTarget();
    Routine Glide(glm::vec2 targetPoint);

    void SaveCameraDefaults();
    void HandleSceneChangeStart(const std::string& oldSceneName, const std::string& newSceneName);
    void ApplySceneCameraSettings(const std::string& sceneName);
    void CheckIfZoomShouldBeLocked();

    void HandlePlayerLevelChanged(int oldLevel, int newLevel);
    bool IsPlayerBusy() const;
    Routine Level4ZoomOut();

    SceneLoader* _sceneLoader = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    GameCore* _gameCore = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    const GardenManager* _gardenManager = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    const TutorialManager* _tutorialManager = nullptr;

    SavedCameraState _garden{{-2.040039f, 0.4467417f}, 0.45f};
    SavedCameraState _gardenLock{{-0.8835822f, -0.3755833f}, 0};
    SavedCameraState _overworld{{2.723601f, -2.5872245f}, 0.7f};
    SavedCameraState _hive{{1.314282f, 0.9f}, 0.8f};
    SavedCameraState _hiveWorkshop{{0, 0}, 1.11f};
    float _defaultZoom = 0.8f;
    float _minZoom = 0.5f;
    float _maxZoom = 2;
    bool _lockCamera = false;
    bool _cameraStretchy = false;  // lets a drag pull the view past the bounds until it is released
    float _edgeStretchDistance = 2;
    bool _onlyHorizontal = false;  // of a stretchy drag

    Handle<Camera> _mainCamera;
    Handle<Quillmere::CameraInputHandler> _cameraInputHandler;
    Handle<WorldBounds> _cameraBounds;
    float _initialOrthographicSize = 1;
    float _currentZoom = 1;
    glm::vec2 _targetPoint{};
    glm::vec2 _currentVelocity{};
    float _damping = DEFAULT_CAMERA_DAMPING;
    bool _isManualPan = false;
    bool _lockZoom = false;
    bool _level4ZoomOutAnimationPlaying = false;
    bool _hasAppliedSceneCameraSettings = true;
    std::map<std::string, SavedCameraState> _sceneCameraSettings;
};

}  // namespace CameraControl
}  // namespace Quillmere
