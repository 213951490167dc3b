#pragma once

#include "engine/scene/TemplateFactory.h"

namespace Quillmere {

// A heart that flies from a friend to the friendship button after a gift. The home moves it.
class AnimationHeart final : public Component {
public:
    class Factory : public TemplateFactory<AnimationHeart> {
    public:
        using TemplateFactory::TemplateFactory;

        AnimationHeart& Create() const { return Make(); }
    };
};

}  // namespace Quillmere
