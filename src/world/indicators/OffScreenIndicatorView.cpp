/*
 * Places, turns and pulses a single arrow. UpdateIndicator is meant to be called repeatedly: it
 * starts the looping pulse once, then only moves the arrow and sets its visibility.
 */
#include "world/indicators/OffScreenIndicatorView.h"

#include <glm/gtc/constants.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Quillmere {

OffScreenIndicatorView& OffScreenIndicatorView::Factory::Create(const Node& indicatorTarget,
                                                                bool hideIndicator) const {
    OffScreenIndicatorView& view = Make();
    view.GetNode().SetName("Indicator \u27A1\uFE0F " + indicatorTarget.Name());
    view.HideIndicator = hideIndicator;
    return view;
}

void OffScreenIndicatorView::CleanUp() {
    StopPulse();
    GetNode().Destroy();
}

void OffScreenIndicatorView::StopPulse() {
    if (!_isPulsing) return;
    _pulseSequence.Kill();
    _isPulsing = false;
    // The pulse may be cut off anywhere between 1 and 1.2, so the size is reset.
    _arrowImage->GetNode().SetScale(1);
}

void OffScreenIndicatorView::UpdateIndicator(bool isOnScreen, glm::vec2 newScreenPosition,
                                             glm::vec2 facingDirection) {
    // The pulse stops only when both hold. With just one, the arrow is still placed and the last
    // line deactivates it.
    if (isOnScreen && HideIndicator) {
        StopPulse();
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetPosition(newScreenPosition);
    // Direction (1, 0) gives 0 degrees and (0, 1) gives 90, so the unturned picture is taken to
    // point right.
    GetNode().SetRotation(glm::degrees(std::atan2(facingDirection.y, facingDirection.x)));
    // Without this check each call would start another one-second loop on the same node.
    if (!_isPulsing) {
        Node& arrow = _arrowImage->GetNode();
        _pulseSequence = Play(Sequence()
                                  .Append(ScaleTo(arrow, 1.2f, 0.5f, Ease::InOutSine))
                                  .Append(ScaleTo(arrow, 1.0f, 0.5f, Ease::InOutSine))
                                  .Loop());
        _isPulsing = true;
    }
    GetNode().SetActive(!isOnScreen && !HideIndicator);
}

}  // namespace Quillmere
