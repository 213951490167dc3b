#pragma once

#include <vector>

#include "engine/scene/Fields.h"
#include "world/indicators/OffScreenIndicatorSolver.h"
#include "world/indicators/OffScreenIndicatorView.h"

namespace Quillmere {

class GameCore;

// Pins an arrow to the edge of the map's view for each registered thing that lies outside it. Targets are
// held by handle, so one that is destroyed loses its arrow in the next frame.
class OffScreenIndicatorPanel final : public Component {
public:
    void Init(const OffScreenIndicatorSolver& solver, GameCore& gameCore,
              const OffScreenIndicatorView::Factory& indicatorViewFactory);

    // Once per target; a second registration keeps the one arrow.
    void RegisterIndicatorTarget(Node& indicatorTarget);
    void DeregisterIndicatorTarget(const Node& indicatorTarget);
    bool IsRegistered(const Node& indicatorTarget) const;

    void HideAllIndicators();
    void ShowAllIndicators();
    bool AreIndicatorsShown() const { return _showIndicators; }

    // Of a box in the world, against the whole screen.
    bool IsCompletelyOffScreen(const Rect& worldBounds) const;
    bool IsCompletelyOnScreen(const Rect& worldBounds) const;

    // In screen pixels.
    Rect Bounds() const { return _boundsRectTransform->WorldRect(); }

private:
    struct Entry {
        Handle<Node> target;
        Handle<OffScreenIndicatorView> view;
    };

    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void LateUpdate(float seconds) override;

    Entry* Find(const Node& target);
    void UpdateView(OffScreenIndicatorView& view, glm::vec2 worldPosition) const;
    Rect WorldBoundsToScreenRect(const Rect& worldBounds) const;
    Rect ScreenRect() const;

    const OffScreenIndicatorSolver* _solver = nullptr;
    GameCore* _gameCore = nullptr;
    const OffScreenIndicatorView::Factory* _indicatorViewFactory = nullptr;
    Handle<Node> _boundsRectTransform;
    std::vector<Entry> _indicators;
    bool _isInitialised = false;
    bool _showIndicators = true;
};

}  // namespace Quillmere
