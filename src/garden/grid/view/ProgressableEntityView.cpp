/*
 * Decides what a tap on a staged entity does: collect a waiting reward, or else open a status
 * panel whose button starts the next interaction. The panel reports back through its events, and
 * the garden view is told of it last.
 */
#include "garden/grid/view/ProgressableEntityView.h"

#include "garden/grid/ProgressableEntity.h"
#include "garden/grid/view/GardenView.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

ProgressableEntity* ProgressableEntityView::Entity() const {
    return _entity.get();
}

void ProgressableEntityView::HandleTap() {
    ProgressableEntity* entity = Entity();
    if (!entity) return;
    if (entity->IsAwaitingRewardCollection()) {
        _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::MediumImpact);
        entity->CollectRewards();
        return;
    }
    // An active display tag blocks the panel but not the collecting above.
    if (_entityDisplayTagActive) return;
    // Set-up closes a panel already open, so it comes before the garden hears of this one.
    EntityStatusPanel& panel = _entityStatusPanelFactory->Create();
    panel.Setup(*this);
    _statusUIPanel = &panel;
    OnStatusPanelCreated.Raise();
    Listen(panel.OnPanelClosed, [this] { CheckIfRestartIdleAnimation(); });
    Listen(panel.OnActionButtonClicked, &ProgressableEntityView::StatusPanelButtonClicked);
    // Set before the call below, so the garden view already holds the new panel when asked to open
    // it.
    _gardenView->ActiveEntityStatusPanel = &panel;
    _gardenView->OpenEntityStatusPanel(*this);
}

void ProgressableEntityView::StatusPanelButtonClicked() {
    if (ProgressableEntity* entity = Entity()) entity->Interact();
    // Raised after the interaction, and also when there is no entity.
    OnStatusPanelButtonClicked.Raise();
}

}  // namespace Quillmere
