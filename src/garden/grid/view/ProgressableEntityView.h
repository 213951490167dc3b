#pragma once

#include "core/wiring/Forward.h"
#include "engine/base/Event.h"
#include "garden/grid/view/EntityStatusPanel.h"
#include "garden/grid/view/GridEntityView.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

class GardenView;
class InputBlocker;
class ProgressableEntity;

// The view of an entity that is worked through stages. A tap collects what waits on it, or else asks for its
// status panel, whose button starts the next interaction.
class ProgressableEntityView : public GridEntityView {
public:
    Event<> OnStatusPanelCreated;
    Event<> OnStatusPanelButtonClicked;

    void Init(GardenView& gardenView, HapticFeedbackManager& hapticFeedbackManager,
              EntityStatusPanel::Factory& entityStatusPanelFactory) {
        _gardenView = &gardenView;
        _hapticFeedbackManager = &hapticFeedbackManager;
        _entityStatusPanelFactory = &entityStatusPanelFactory;
    }

    ProgressableEntity* Entity() const;
    bool EntityDisplayTagActive() const { return _entityDisplayTagActive; }
    void SetEntityTagActive(bool active) { _entityDisplayTagActive = active; }

    void HandleTap() override;
    // The status panel's button: starts the interaction.
    void StatusPanelButtonClicked();
    // The panel that this view asked for has closed.
    virtual void CheckIfRestartIdleAnimation() {}
    virtual void ChangePlantAnimation() {}
    virtual void SetEntityUIActive(bool) {}
    virtual void SetEffectsVisibility(bool) {}

protected:
    GardenView* _gardenView = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    EntityStatusPanel::Factory* _entityStatusPanelFactory = nullptr;
    Handle<EntityStatusPanel> _statusUIPanel;  // the panel this view opened last
    Handle<InputBlocker> _inputBlocker;
    bool _entityDisplayTagActive = false;
    bool _isPanelOpen = false;
};

}  // namespace Quillmere
