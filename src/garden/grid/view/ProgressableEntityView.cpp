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
    if (_entityDisplayTagActive) return;
    _gardenView->OpenEntityStatusPanel(*this);
    OnStatusPanelCreated.Raise();
}

void ProgressableEntityView::StatusPanelButtonClicked() {
    if (ProgressableEntity* entity = Entity()) entity->Interact();
    OnStatusPanelButtonClicked.Raise();
}

}  // namespace Quillmere
