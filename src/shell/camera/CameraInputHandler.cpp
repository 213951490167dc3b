/*
 * Keeps up to two touches, each with the position it had last frame, and turns their movement into
 * calls on the camera controller. Pointer events only fill and clear these slots; Update compares
 * positions once a frame and pans with one finger, or pans and zooms with two. Follow takes no
 * touch until a controller is set, which is why the per-frame code can use it unchecked.
 */
#include "shell/camera/CameraInputHandler.h"

#include "core/lifecycle/EventBus.h"
#include "engine/Engine.h"
#include "shell/camera/CameraController.h"

namespace Quillmere::inline CameraControl {
namespace {

constexpr float ZOOM_PER_NOTCH = 0.9f;
// Fingers closer than this, in pixels, have no meaningful ratio of distances.
constexpr float MIN_PINCH_SPAN = 1;

}  // namespace

// Until this has run, presses, drags and the wheel are ignored.
void CameraInputHandler::SetCameraController(CameraController& cameraController) {
    _cameraController = &cameraController;
}

int CameraInputHandler::CurrentTouchCount() const {
    return static_cast<int>(
        std::ranges::count_if(_touches, [](const Touch& touch) { return touch.pointer.Get(); }));
}

Pointer* CameraInputHandler::FirstActiveTouch() const {
    return _touches[_touches[0].pointer ? 0 : 1].pointer.Get();
}

// Registers the finger at once, as if it had landed here, then has the rest of its drag delivered
// to this node.
void CameraInputHandler::GrabInProgressDrag(Pointer& pointer) {
    OnPointerDown(pointer);
    pointer.HandDragTo(GetNode());
}

void CameraInputHandler::DragEnded(Pointer& pointer) {
    // A pointer that holds no slot changes nothing here.
    for (Touch& touch : _touches) {
        if (touch.pointer.Get() == &pointer) touch = {};
    }
    ReleaseIfAllLifted();
}

RoutineHandle CameraInputHandler::CameraPanSequence(float targetZoom, float duration) {
    // Stopped first, so that two sequences never pull the zoom in different directions.
    _zoomSequence.Stop();
    return _zoomSequence = StartRoutine(ZoomTo(targetZoom, duration));
}

void CameraInputHandler::Update(float) {
    ReleaseIfAllLifted();
    const bool isPinch = CurrentTouchCount() == MaxTouchCount;
    // Must run before the loop below, which overwrites the last positions that the pinch is
    // measured from.
    if (isPinch && !_cameraController->LockZoom()) Pinch(_touches[0], _touches[1]);

    for (Touch& touch : _touches) {
        if (!touch.pointer) continue;
        // Updated even while panning is barred or a pinch is under way; otherwise the movement
        // made meanwhile would arrive as one jump afterwards.
        const glm::vec2 from = std::exchange(touch.lastPosition, touch.pointer->Position());
        if (!isPinch && !_cameraController->GardenCameraLocked()) DragWorld(from, touch.lastPosition);
    }
}

void CameraInputHandler::OnPointerDown(Pointer& pointer) {
    if (!IsInitialised()) return;
    _eventBus->OnEvent(GlobalEventType::BackgroundTap);
    Follow(pointer);
}

void CameraInputHandler::OnWheel(glm::vec2, float notches) {
    // Each notch multiplies the zoom, so two give 0.9 * 0.9 = 0.81 of it, and one the other way
    // divides by 0.9.
    if (IsInitialised() && !_cameraController->LockZoom())
        _cameraController->ZoomByDelta(std::pow(ZOOM_PER_NOTCH, notches));
}

void CameraInputHandler::Follow(Pointer& pointer) {
    if (!IsInitialised() || pointer.ID() >= MaxTouchCount) return;
    // Negative IDs share slot 0 with ID 0.
    Touch& touch = _touches[std::max(pointer.ID(), 0)];
    // A slot already in use is left alone, since OnDrag comes here repeatedly and resetting the
    // position would swallow the movement.
    if (!touch.pointer) touch = {&pointer, pointer.Position()};
    _isHeld = true;
}

void CameraInputHandler::ReleaseIfAllLifted() {
    // The flag is cleared only once no touch remains, so each hold brings a single Release however
    // often this is called.
    if (!IsAnyTouchActive() && std::exchange(_isHeld, false)) _cameraController->Release();
}

void CameraInputHandler::DragWorld(glm::vec2 fromPixel, glm::vec2 toPixel) {
    CameraController& camera = *_cameraController;
    // Start minus end, so the camera moves against the finger and the world appears to follow it.
    camera.PanByVector(camera.ScreenToWorldPoint(fromPixel) - camera.ScreenToWorldPoint(toPixel), true);
}

void CameraInputHandler::Pinch(const Touch& first, const Touch& second) {
    const glm::vec2 firstNow = first.pointer->Position();
    const glm::vec2 secondNow = second.pointer->Position();
    // The midpoint pans first, so two fingers moving in parallel drag the view without zooming.
    DragWorld((first.lastPosition + second.lastPosition) / 2.0f, (firstNow + secondNow) / 2.0f);

    const float lastSpan = glm::distance(first.lastPosition, second.lastPosition);
    const float span = glm::distance(firstNow, secondNow);
    // Spreading the fingers from 100 to 200 pixels gives 0.5, which halves the zoom and shows less
    // of the world.
    if (std::min(lastSpan, span) >= MIN_PINCH_SPAN) _cameraController->ZoomByDelta(lastSpan / span);
}

Routine CameraInputHandler::ZoomTo(float targetZoom, float duration) {
    do {
        // Clamped at every step: the limits move with the window's shape.
        const float gap = _cameraController->ClampZoom(targetZoom) - _cameraController->CurrentZoom();
        const float seconds = GetEngine().Time().delta;
        // With a duration of 2, a gap of 0.5 takes one second, and a frame of 0.02 seconds moves
        // 0.01. The last step takes exactly what is left, so it cannot overshoot, and a zero
        // duration ends here before anything is divided by it.
        const bool isLastStep = std::abs(gap) * duration <= seconds;
        _cameraController->ZoomByDeltaAdditive(isLastStep ? gap : std::copysign(seconds / duration, gap));
        if (isLastStep) co_return;
        co_await NextFrame();
    } while (CurrentTouchCount() < MaxTouchCount);
}

}  // namespace Quillmere::inline CameraControl
