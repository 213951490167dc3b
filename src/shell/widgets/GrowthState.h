#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// The picture of a flower at one moment of its life. A scene may name the flower, or its factory does.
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
    void Start() override;
    void ShowFlower();

    AssetLoader* _assetLoader = nullptr;
    Handle<Image> _image;
    std::string _flowerID;
    GrowStage _growStage = GrowStage::Seedling;
    int _interactionCount = 0;
    bool _isStarted = false;
};

}  // namespace Quillmere
