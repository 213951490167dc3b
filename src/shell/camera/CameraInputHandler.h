#pragma once

#include <array>

#include "core/wiring/Forward.h"
#include "engine/input/Pointer.h"

namespace Quillmere {

class EventBus;

inline namespace CameraControl {

// Turns the fingers that reach the background, or are handed to it, into panning and pinching.
class CameraInputHandler final : public Component,
                                 public IPressListener,
                                 public IDragListener,
                                 public IWheelListener {
public:
    static constexpr int MaxTouchCount = 2;

    void Init(EventBus& eventBus) { _eventBus = &eventBus; }
    void SetCameraController(CameraController& cameraController);
    bool IsInitialised() const { return static_cast<bool>(_cameraController); }

    int CurrentTouchCount() const;
    bool IsAnyTouchActive() const { return CurrentTouchCount() > 0; }
    // Null when no finger is down.
    Pointer* FirstActiveTouch() const;

    // Lets a finger that landed on something else move the camera.
    void GrabInProgressDrag(Pointer& pointer);
    void DragEnded(Pointer& pointer);

    // Zooms steadily, taking `duration` seconds for each whole unit of zoom, to as near the target as the
    // limits allow. A pinch or the next sequence ends it where it stands.
    RoutineHandle CameraPanSequence(float targetZoom, float duration);

private:
    struct Touch {
        Handle<Pointer> pointer;
        glm::vec2 lastPosition{};
    };

    void Update(float seconds) override;
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override { DragEnded(pointer); }
    // The node that handed a drag over is told that its finger has lifted, and so calls DragEnded too early.
    void OnDrag(Pointer& pointer) override { Follow(pointer); }
    void OnWheel(glm::vec2 position, float notches) override;

    void Follow(Pointer& pointer);
    void ReleaseIfAllLifted();
    void DragWorld(glm::vec2 fromPixel, glm::vec2 toPixel);
    void Pinch(const Touch& first, const Touch& second);
    Routine ZoomTo(float targetZoom, float duration);

    EventBus* _eventBus = nullptr;
    Handle<CameraController> _cameraController;
    std::array<Touch, MaxTouchCount> _touches;
    bool _isHeld = false;
    RoutineHandle _zoomSequence;
};

}  // namespace CameraControl
}  // namespace Quillmere
