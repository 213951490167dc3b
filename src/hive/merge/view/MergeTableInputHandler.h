/*
 * Declares the component that receives presses on the merge table and remembers the one pointer
 * that holds an item. Init hands in the services and the scene, and the pointer callbacks and
 * Update are the entry points for input after that. The held pointer, its start cell, its world
 * positions and the drag flag are members because they have to last from one callback to the next.
 */
#pragma once

#include <set>

#include "engine/input/Pointer.h"
#include "hive/merge/view/MergeTableView.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

class Camera;
class DataStore;
class SceneLoader;
struct SceneCollection;

inline namespace CameraControl {
class CameraInputHandler;
}

// Turns the fingers on the merge table into drags, taps and item tooltips.
//
// One finger at a time holds an item; others that land meanwhile are ignored. A finger that lands beside the
// items pans the camera instead.
class MergeTableInputHandler final : public Component, public IPressListener {
public:
    static constexpr float TOOLTIP_TAP_WINDOW = 0.2f;             // seconds
    // This is a squared distance: 0.001 corresponds to about 0.032 world units of finger travel,
    // as 0.032 * 0.032 is roughly 0.001.
    static constexpr float DRAG_START_SQUARED_DISTANCE = 0.001f;  // world units
    static constexpr int DRAG_FRAME_RATE_CAP = 60;

    void Init(GameCore& gameCore, SceneLoader& sceneLoader, const SceneCollection& sceneCollection,
              const DataStore& dataStore, MergeTableGridManager& mergeTableGridManager,
              HapticFeedbackManager& hapticFeedbackManager);

    // Judged by the camera handle alone, so the pointers passed to Init do not count.
    bool IsInitialised() const { return static_cast<bool>(_mainCamera); }
    bool IsDragInProgress() const { return _dragInProgress; }

    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update(float seconds) override;
    void OnDestroy() override;
    void SetupCamera();

    glm::vec2 ToWorld(glm::vec2 screenPoint) const;
    std::optional<MergeTableCommand> CalculateCommand(std::optional<HexCoordinates> targetCell) const;
    void ShowTooltipIfQuickTap(glm::vec2 screenPoint);
    void Forget();
    Routine TooltipTapWindow();

    GameCore* _gameCore = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    const SceneCollection* _sceneCollection = nullptr;
    const DataStore* _dataStore = nullptr;
    MergeTableGridManager* _mergeTableGridManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    Handle<MergeTableView> _mergeTableView;
    Handle<Camera> _mainCamera;
    Handle<CameraInputHandler> _cameraInputHandler;

    Handle<Pointer> _currentInput;
    // Starts at -1, together with an empty pointer handle.
    int _currentInputID = -1;
    std::set<int> _inputsSentToCameraInputHandler;
    glm::vec2 _inputStartWorldPosition{};
    glm::vec2 _lastWorldPosition{};
    HexCoordinates _inputStartCell;
    // An empty value is a state of its own, so a target off the table compares unequal to a real
    // cell.
    std::optional<HexCoordinates> _previousDragTargetCell;
    bool _dragInProgress = false;
    std::string _itemCurrentlyGrabbed;
    RoutineHandle _tapWindow;
};

}  // namespace Quillmere
