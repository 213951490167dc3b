#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

class DataStore;

// The banner of a new kind of flower: it waits beyond the right edge, slides in, pops in the flower and then
// its name, and leaves upwards.
class NewFlowerDiscoveredPanel final : public Component {
public:
    static constexpr float SLIDE_IN_SECONDS = 0.6f;
    static constexpr float SLIDE_OUT_SECONDS = 0.5f;
    static constexpr float POP_SECONDS = 0.5f;

    class Factory : public TemplateFactory<NewFlowerDiscoveredPanel> {
    public:
        using TemplateFactory::TemplateFactory;

        // The full banner looks the same.
        NewFlowerDiscoveredPanel& Create(const std::string& flowerID, bool /*userFullBanner*/) const {
            return Make().Setup(flowerID, false);
        }
    };

    void Init(AssetLoader& assetLoader, DataStore& dataStore) {
        _assetLoader = &assetLoader;
        _dataStore = &dataStore;
    }

    NewFlowerDiscoveredPanel& Setup(const std::string& flowerID, bool userFullBanner);
    TweenHandle AnimatePanel(bool animatePanelIn);
    TweenHandle DisplayFlowerImage() { return PopIn(_flowerImage->GetNode(), *_flowerImage); }
    TweenHandle DisplayFlowerName() { return PopIn(_flowerText->GetNode(), *_flowerText); }

private:
    void ReadFields(Fields& fields) override;
    void OnDestroy() override { KillTweens(*_movementHolder); }
    float CanvasScale() const;
    TweenHandle PopIn(Node& node, Drawable& drawable);

    AssetLoader* _assetLoader = nullptr;
    DataStore* _dataStore = nullptr;
    Handle<Text> _flowerText;
    Handle<Node> _movementHolder;
    Handle<Image> _flowerImage;
};

// Makes a star of the banner twinkle, out of step with the others.
class StarSparkle final : public Component {
private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override { _sparkleSequence.Kill(); }

    Handle<Image> _sparkleImage;
    TweenHandle _sparkleSequence;
};

}  // namespace Quillmere
