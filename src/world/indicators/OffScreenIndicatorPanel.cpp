/*
 * Keeps one arrow for each registered target and refreshes them all in LateUpdate once the game
 * has loaded. A target's world position becomes a screen point, the solver turns that into a place
 * and a direction, and the view draws the result. Entries whose target has gone are dropped in the
 * same pass. The tests for whole boxes stand apart from this: they measure against the full
 * screen, not the panel's bounds.
 */
#include "world/indicators/OffScreenIndicatorPanel.h"

#include <algorithm>

#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "shell/camera/CameraController.h"

namespace Quillmere {
namespace {

// Whether a's centre lies in b, shrunk or grown by a's size about its own centre.
bool IsCompletelyInside(const Rect& a, const Rect& b) {
    // For a box 20 wide and a screen from 0 to 100, the centre has to lie between 10 and 90, and
    // likewise on the other axis.
    return Rect::Around(b.Centre(), b.Size() - a.Size()).Contains(a.Centre());
}
// With the same numbers the centre has to lie beyond -10 or 110; being out on one axis is enough.
bool IsCompletelyOutside(const Rect& a, const Rect& b) {
    return !Rect::Around(b.Centre(), b.Size() + a.Size()).Contains(a.Centre());
}

}  // namespace

void OffScreenIndicatorPanel::Init(const OffScreenIndicatorSolver& solver, GameCore& gameCore,
                                   const OffScreenIndicatorView::Factory& indicatorViewFactory) {
    _solver = &solver;
    _gameCore = &gameCore;
    _indicatorViewFactory = &indicatorViewFactory;
}

void OffScreenIndicatorPanel::ReadFields(Fields& fields) {
    fields.Read("bounds", _boundsRectTransform);
}

void OffScreenIndicatorPanel::OnCreate() {
    // The field is read without being required, so a missing one is reported here, before Start
    // measures it.
    if (!_boundsRectTransform)
        throw InvalidOperationError("BoundsRectTransform is null! A bounds transform must be provided!");
}

void OffScreenIndicatorPanel::Start() {
    const Rect bounds = Bounds();
    // The solver throws for bounds without area, so a bad layout is reported at the start and not
    // first in a frame's update.
    if (bounds.Size().x <= 0 || bounds.Size().y <= 0) {
        throw InvalidOperationError(
            "The provided bounds are invalid! Both width and height must be greater than zero.");
    }
    // Until the load listener sets this flag, LateUpdate leaves the arrows and the list alone.
    _gameCore->AddLoadListener(Bind([this] { _isInitialised = true; }));
}

// Compares node addresses, not names, and passes over entries whose handle is empty. The result
// points into the vector, so it must not be kept across a registration or a removal.
OffScreenIndicatorPanel::Entry* OffScreenIndicatorPanel::Find(const Node& target) {
    const auto found = std::ranges::find_if(
        _indicators, [&](const Entry& entry) { return entry.target && &*entry.target == &target; });
    return found == _indicators.end() ? nullptr : &*found;
}

bool OffScreenIndicatorPanel::IsRegistered(const Node& indicatorTarget) const {
    // Find changes nothing itself, so casting const away here does not alter the panel.
    return const_cast<OffScreenIndicatorPanel*>(this)->Find(indicatorTarget) != nullptr;
}

void OffScreenIndicatorPanel::RegisterIndicatorTarget(Node& indicatorTarget) {
    if (Find(indicatorTarget)) return;
    // A target registered while the arrows are hidden starts with a hidden one.
    OffScreenIndicatorView& view = _indicatorViewFactory->Create(indicatorTarget, !_showIndicators);
    _indicators.push_back({&indicatorTarget, &view});
    // Places the arrow at once instead of waiting for LateUpdate, which means the main camera must
    // already exist when a target is registered.
    UpdateView(view, indicatorTarget.Position());
}

void OffScreenIndicatorPanel::DeregisterIndicatorTarget(const Node& indicatorTarget) {
    Entry* entry = Find(indicatorTarget);
    if (!entry) return;
    if (entry->view) entry->view->CleanUp();
    // The entry's distance from the start of the array is its index; erasing keeps the order of
    // the others.
    _indicators.erase(_indicators.begin() + (entry - _indicators.data()));
}

// Only flags change here and in ShowAllIndicators; an arrow takes on its new state at its next
// UpdateView.
void OffScreenIndicatorPanel::HideAllIndicators() {
    _showIndicators = false;
    for (Entry& entry : _indicators) {
        if (entry.view) entry.view->HideIndicator = true;
    }
}

void OffScreenIndicatorPanel::ShowAllIndicators() {
    _showIndicators = true;
    for (Entry& entry : _indicators) {
        if (entry.view) entry.view->HideIndicator = false;
    }
}

void OffScreenIndicatorPanel::LateUpdate(float /*seconds*/) {
    if (!_isInitialised) return;
    // Sorting into two lists avoids erasing from _indicators while walking it. A dying target
    // counts as dead even though its handle still resolves. Of five entries with one dead, four
    // are updated, one is cleaned up, and the four become the new list.
    std::vector<Entry> live;
    std::vector<Entry> dead;
    for (Entry& entry : _indicators) {
        (entry.target && !entry.target->IsDying() ? live : dead).push_back(entry);
    }
    for (Entry& entry : live) {
        if (entry.view) UpdateView(*entry.view, entry.target->Position());
    }
    for (Entry& entry : dead) {
        if (entry.view) entry.view->CleanUp();
    }
    if (!dead.empty()) _indicators = std::move(live);
}

void OffScreenIndicatorPanel::UpdateView(OffScreenIndicatorView& view, glm::vec2 worldPosition) const {
    CameraController* camera = _gameCore->MainCameraController();
    if (!camera) {
        throw InvalidOperationError(
            "OffScreenIndicatorPanel has not been initialised properly. MainCameracontroller is null");
    }
    const glm::vec2 screenPoint = _solver->WorldToScreenPoint(&camera->MainCamera(), worldPosition);
    // The same bounds serve the position and the visibility test, so a target outside them gets an
    // arrow even where it is still on the screen.
    const Rect bounds = Bounds();
    const auto [position, direction] = _solver->CalculateIndicator(screenPoint, bounds);
    view.UpdateIndicator(_solver->IsPointOnScreen(screenPoint, bounds), position, direction);
}

Rect OffScreenIndicatorPanel::ScreenRect() const {
    return GetEngine().GetScreen().Bounds();
}

Rect OffScreenIndicatorPanel::WorldBoundsToScreenRect(const Rect& worldBounds) const {
    const CameraController& camera = *_gameCore->MainCameraController();
    return {camera.WorldToScreenPoint(worldBounds.min), camera.WorldToScreenPoint(worldBounds.max)};
}

// A box that straddles the screen's edge is neither completely off nor completely on, so both
// tests return false for it.
bool OffScreenIndicatorPanel::IsCompletelyOffScreen(const Rect& worldBounds) const {
    return IsCompletelyOutside(WorldBoundsToScreenRect(worldBounds), ScreenRect());
}

bool OffScreenIndicatorPanel::IsCompletelyOnScreen(const Rect& worldBounds) const {
    return IsCompletelyInside(WorldBoundsToScreenRect(worldBounds), ScreenRect());
}

}  // namespace Quillmere
