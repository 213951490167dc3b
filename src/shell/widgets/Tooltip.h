#pragma once

#include "engine/ui/Text.h"
#include "shell/audio/AudioController.h"

namespace Quillmere {

// A heading and a few lines that stand above a point, and are pushed back in where they would leave the
// screen.
class Tooltip final : public Component {
public:
    static constexpr const char* SCENE_NAME = "TooltipScene";

    void Init(AudioController& audioController) { _audioController = &audioController; }

    // The anchor and the offset are in screen pixels.
    Tooltip& Setup(std::string itemHeading, std::string itemBody, glm::vec2 anchor,
                   glm::vec2 positionOffset = {});
    void OnCloseRequested() { GetNode().Destroy(); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void UpdatePosition();

    AudioController* _audioController = nullptr;
    Handle<Text> _headingText;
    Handle<Text> _bodyText;
    glm::vec2 _anchor{};
};

}  // namespace Quillmere
