#pragma once

#include "core/wiring/Forward.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

class Bee;
class BeeManager;
class BeeViewManager;
class GameCore;
class SceneLoader;
class Tooltip;

// One bee of the status HUD's strip: her free or busy picture, with a timer mark while she works. A tap says
// what she is doing and pans the camera to her.
class BeeStatusPortrait final : public Component {
public:
    class Factory : public TemplateFactory<BeeStatusPortrait> {
    public:
        using TemplateFactory::TemplateFactory;

        BeeStatusPortrait& Create(Bee& bee, AssetLoader& assetLoader) const {
            return Make().SetupBeePortraitFromData(bee, assetLoader);
        }
    };

    static constexpr float TOOLTIP_DROP = -380;  // design pixels below the portrait

    void Init(GameCore& gameCore, SceneLoader& sceneLoader, BeeManager& beeManager) {
        _gameCore = &gameCore;
        _sceneLoader = &sceneLoader;
        _beeManager = &beeManager;
    }

    BeeStatusPortrait& SetupBeePortraitFromData(Bee& bee, AssetLoader& assetLoader);
    void UpdateBeePortrait();
    void HandleTap();
    // What she is doing, in a few words. Throws for a task that no bee is given.
    std::string GetBeeTaskDescription() const;
    const std::string& BeeID() const { return _beeID; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnSpriteLoaded(const Sprite* sprite);
    void SetUpTooltip(glm::vec2 anchor);
    const Bee* CurrentBee() const;

    Handle<Image> _beeStatusImage;
    Handle<Image> _timerImage;
    Handle<Node> _portraitHolder;
    std::string _beeID;
    AssetLoader* _assetLoader = nullptr;
    GameCore* _gameCore = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    BeeManager* _beeManager = nullptr;
    Handle<BeeViewManager> _beeViewManager;
    float _canvasScaleFactor = 1;
};

}  // namespace Quillmere
