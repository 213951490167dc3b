#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace Quillmere {

// One pulsing arrow at the edge of the map's view, pointing at something that wants the player.
class OffScreenIndicatorView final : public Component {
public:
    class Factory : public TemplateFactory<OffScreenIndicatorView> {
    public:
        using TemplateFactory::TemplateFactory;

        OffScreenIndicatorView& Create(const Node& indicatorTarget, bool hideIndicator) const;
    };

    bool HideIndicator = false;

    // Destroys the arrow.
    void CleanUp();
    void UpdateIndicator(bool isOnScreen, glm::vec2 newScreenPosition, glm::vec2 facingDirection);

private:
    void ReadFields(Fields& fields) override { fields.Require("arrowImage", _arrowImage); }
    void StopPulse();

    Handle<Image> _arrowImage;
    TweenHandle _pulseSequence;
    bool _isPulsing = false;
};

}  // namespace Quillmere
