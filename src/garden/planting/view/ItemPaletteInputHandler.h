#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "glm/vec2.hpp"
#include "shell/camera/CameraInputHandler.h"

namespace Quillmere {

class BeeManager;
class BeeViewManager;
class Camera;
class GardenView;
class GridView;
class ProgressableEntityView;

// The move tool while the palette is open: a drag across the garden pans it, a tap selects a flower, and a
// drag that starts on the selected flower moves it to another free cell.
class ItemPaletteInputHandler final : public Component, public IPressListener {
public:
    static constexpr int DRAG_FRAME_RATE = 60;

    void Init(Camera& mainCamera, CameraInputHandler& cameraInputHandler, GardenView& gardenView,
              GridView& gridView, BeeManager& beeManager, BeeViewManager& beeViewManager);

    void DeselectEntity();
    const ProgressableEntityView* SelectedEntityView() const { return _selectedEntityView.Get(); }

    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;

private:
    void Update(float) override;
    void OnDestroy() override;
    glm::vec2 WorldPointOf(const Pointer& pointer) const;
    void DropSelected(glm::vec2 world);

    Camera* _mainCamera = nullptr;
    CameraInputHandler* _cameraInputHandler = nullptr;
    Handle<GardenView> _gardenView;
    Handle<GridView> _gridView;
    BeeManager* _beeManager = nullptr;
    Handle<BeeViewManager> _beeViewManager;

    bool _inputHandledByCamera = false;
    glm::vec2 _cameraStartPosition{};
    Handle<ProgressableEntityView> _selectedEntityView;
    Handle<Pointer> _currentInput;
    bool _dragInProgress = false;
    Handle<ProgressableEntityView> _currentInputTarget;
    bool _canDragTarget = false;
};

}  // namespace Quillmere
