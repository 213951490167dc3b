#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// The picture of a flower at one moment of its life.
class GrowthState final : public Component {
public:
    class Factory : public TemplateFactory<GrowthState> {
    public:
        using TemplateFactory::TemplateFactory;

        GrowthState& Create(std::string_view flowerID, GrowStage stage, int interactionCount) const {
            return Make().Setup(flowerID, stage, interactionCount);
        }
    };

    void Init(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }
    GrowthState& Setup(std::string_view flowerID, GrowStage stage, int interactionCount);

private:
    void ReadFields(Fields& fields) override;

    AssetLoader* _assetLoader = nullptr;
    Handle<Image> _image;
};

}  // namespace Quillmere
