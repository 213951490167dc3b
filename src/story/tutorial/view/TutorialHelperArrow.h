#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"

namespace Quillmere {

// The pulsing arrow that points the player at what the tutorial's step wants tapped. Its picture points
// along +x, and stands behind the target at the arrow distance.
class TutorialHelperArrow final : public Component {
public:
    class Factory : public TemplateFactory<TutorialHelperArrow> {
    public:
        using TemplateFactory::TemplateFactory;

        TutorialHelperArrow& Create() const { return Make(); }
    };

    static constexpr float FADE_SECONDS = 0.4f;

    void SetTargetPosition(glm::vec2 position) { GetNode().SetPosition(position); }
    void SetArrowDistance(float distance) { _arrowImage->GetNode().SetLocalPosition({-distance, 0}); }
    void SetRotation(float degrees) { GetNode().SetRotation(degrees); }
    // Fades out, then goes.
    void SignalDestroy();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    Routine Appear();

    Handle<Image> _arrowImage;
    float _punchDistance = 0;  // reference pixels
    bool _isLeaving = false;
};

}  // namespace Quillmere
