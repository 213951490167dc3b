/*
 * Declares the flower entry together with the factory that makes it. The factory is nested so that
 * it can write the entry's private ID, rarity and discovered flag directly, while the services
 * come in through Init. Looks and badge are then worked out from those fields once the game has
 * loaded.
 */
#pragma once

#include "engine/scene/Scope.h"
#include "hud/collection/view/PanelButtonBee.h"
#include "shell/assets/Lookups.h"

namespace Quillmere {

struct FlowerData;
class FlowerInfoPanelUI;

// A flower of the game in the collection book: in colour with its rarity's border and sparkle once it is
// discovered, and until then a dark shape that does not answer a tap.
class PanelButtonFlower final : public PanelButtonCollectionUI {
public:
    static constexpr const char* DETAIL_SCENE_NAME = "FlowerInfoPanelUI";

    class Factory : public TemplateFactory<PanelButtonFlower> {
    public:
        using TemplateFactory::TemplateFactory;

        PanelButtonFlower& Create(const FlowerData& flower, bool isDiscovered) const;
    };

    // The palette comes wrapped with a name, which tells it apart by more than its type. Only the
    // address of the wrapped value is kept, so the palette has to outlive the entry.
    void Init(AssetLoader& assetLoader, SceneLoader& sceneLoader,
              Named<const ColorPalette, "RarityColors"> rarityColours, GameCore& gameCore,
              CollectionUIInformation& collectionUIInformation) {
        SetAssetLoader(assetLoader);
        _sceneLoader = &sceneLoader;
        _rarityColours = &rarityColours.value;
        _gameCore = &gameCore;
        _collectionUIInformation = &collectionUIInformation;
    }

    const std::string& FlowerID() const { return _flowerID; }
    bool IsDiscovered() const { return _isDiscovered; }
    // Does not test the discovered flag: an undiscovered flower is kept shut by its disabled
    // button, so a direct call opens the panel regardless.
    void HandleTap() override;

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void HandleGameLoaded();
    void OnFlowerSpriteLoaded(const Sprite* sprite);
    void RefreshAttentionBadge();
    void SetUpDetailPanel();

    Handle<Image> _borderOutline;
    Handle<Image> _borderBackground;
    Handle<Image> _flowerSprite;
    Handle<Node> _sparkles;
    Handle<AttentionBadgeUI> _attentionBadgeUI;
    Handle<Node> _commonSparkles, _uncommonSparkles, _rareSparkles, _epicSparkles, _legendarySparkles;
    Handle<FlowerInfoPanelUI> _flowerInfoPanelUI;
    SceneLoader* _sceneLoader = nullptr;
    const ColorPalette* _rarityColours = nullptr;
    GameCore* _gameCore = nullptr;
    CollectionUIInformation* _collectionUIInformation = nullptr;
    std::string _flowerID;
    bool _isDiscovered = false;
    // Both the key into the rarity palette and the text matched against FlowerData's rarity names.
    std::string _flowerRarity;
};

}  // namespace Quillmere
