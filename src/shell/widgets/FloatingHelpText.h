#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Text.h"

namespace Quillmere {

// A hint in the world that rises, fades in, holds, fades out and is gone. Its template holds the words.
class FloatingHelpText final : public Component {
public:
    class Factory : public TemplateFactory<FloatingHelpText> {
    public:
        using TemplateFactory::TemplateFactory;

        FloatingHelpText& Create(glm::vec2 worldPosition) const;
    };

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    Handle<Text> _textComponent;
    float _fadeInDuration = 0.2f;  // seconds
    float _visibleDuration = 3;
    float _fadeOutDuration = 1;
    float _moveSpeed = 1;  // units per second
};

}  // namespace Quillmere
