#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class Bee;
class BeeManager;
class CollectionUIInformation;
class GameCore;
class SceneLoader;

// An entry of the collection book: a tap opens its detail panel.
class PanelButtonCollectionUI : public Component {
public:
    virtual void HandleTap() {}

protected:
    void ReadFields(Fields& fields) override;
    AssetLoader& GetAssetLoader() const { return *_assetLoader; }
    void SetAssetLoader(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }

    Handle<Button> _panelButton;

private:
    AssetLoader* _assetLoader = nullptr;
};

// A bee of the colony in the collection book, with her rank's badge. Its own badge calls while she has not
// been looked at, or has a chore to claim.
class PanelButtonBee final : public PanelButtonCollectionUI {
public:
    static constexpr const char* DETAIL_SCENE_NAME = "BeeInfoPanelUI";

    class Factory : public TemplateFactory<PanelButtonBee> {
    public:
        using TemplateFactory::TemplateFactory;

        PanelButtonBee& Create(const Bee& bee, bool isUnlocked) const;
    };

    void Init(AssetLoader& assetLoader, SceneLoader& sceneLoader, BeeManager& beeManager, GameCore& gameCore,
              CollectionUIInformation& collectionUIInformation) {
        SetAssetLoader(assetLoader);
        _sceneLoader = &sceneLoader;
        _beeManager = &beeManager;
        _gameCore = &gameCore;
        _collectionUIInformation = &collectionUIInformation;
    }

    const std::string& BeeID() const { return _beeID; }
    void HandleTap() override;
    void RefreshAttentionBadge(const std::string& beeID);

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void HandleGameLoaded();
    void LoadRankBadge();
    void SetUpDetailPanel();

    Handle<Image> _beeImage;
    Handle<Image> _beeRankImage;
    Handle<AttentionBadgeUI> _attentionBadgeUI;
    Handle<Text> _beeNameText;  // optional
    SceneLoader* _sceneLoader = nullptr;
    BeeManager* _beeManager = nullptr;
    GameCore* _gameCore = nullptr;
    CollectionUIInformation* _collectionUIInformation = nullptr;
    std::string _beeID;
};

}  // namespace Quillmere
