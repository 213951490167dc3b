/*
 * Builds the book's flower entries and dresses them by rarity and by whether the flower is
 * discovered. Create stores the ID, rarity and discovered flag that the load handler needs. That
 * handler applies the full look first and then strips it from an undiscovered flower, while the
 * seed sprite comes in separately and is tinted in its own callback. A tap opens the detail scene,
 * whose panel is set up before the flower is marked as viewed.
 */
#include "hud/collection/view/PanelButtonFlower.h"

#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "garden/plants/FlowerData.h"
#include "hud/collection/CollectionUIInformation.h"
#include "hud/collection/view/FlowerInfoPanelUI.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

PanelButtonFlower& PanelButtonFlower::Factory::Create(const FlowerData& flower, bool isDiscovered) const {
    PanelButtonFlower& entry = Make();
    entry._flowerID = flower.ID;
    entry.GetNode().SetName(flower.ID + "Entry");
    entry._flowerRarity = flower.Rarity;
    // The caller decides this when the entry is made, and nothing in the class changes it
    // afterwards.
    entry._isDiscovered = isDiscovered;
    return entry;
}

void PanelButtonFlower::ReadFields(Fields& fields) {
    PanelButtonCollectionUI::ReadFields(fields);
    fields.Require("borderOutline", _borderOutline);
    fields.Require("borderBackground", _borderBackground);
    fields.Require("flowerSprite", _flowerSprite);
    fields.Require("sparkles", _sparkles);
    fields.Require("attentionBadge", _attentionBadgeUI);
    fields.Require("commonSparkles", _commonSparkles);
    fields.Require("uncommonSparkles", _uncommonSparkles);
    fields.Require("rareSparkles", _rareSparkles);
    fields.Require("epicSparkles", _epicSparkles);
    fields.Require("legendarySparkles", _legendarySparkles);
}

void PanelButtonFlower::Start() {
    Listen(_panelButton->OnClick, [this] { HandleTap(); });
    _gameCore->AddLoadListener(Bind(&PanelButtonFlower::HandleGameLoaded));
}

void PanelButtonFlower::HandleGameLoaded() {
    // An entry that was given no flower stays as its template has it.
    if (_flowerID.empty()) return;
    GetAssetLoader().LoadSeedSpriteAsync(_flowerID, Bind(&PanelButtonFlower::OnFlowerSpriteLoaded));

    // All sparkles go off first, so that only the one for this rarity is lit below, whatever the
    // template had on.
    for (Node* sparkle : _sparkles->Children()) sparkle->SetActive(false);
    const std::pair<const char*, Handle<Node>> byRarity[] = {
        {FlowerData::FLOWER_RARITY_COMMON, _commonSparkles},
        {FlowerData::FLOWER_RARITY_UNCOMMON, _uncommonSparkles},
        {FlowerData::FLOWER_RARITY_RARE, _rareSparkles},
        {FlowerData::FLOWER_RARITY_EPIC, _epicSparkles},
        {FlowerData::FLOWER_RARITY_LEGENDARY, _legendarySparkles},
    };
    const auto found =
        std::ranges::find_if(byRarity, [this](const auto& entry) { return _flowerRarity == entry.first; });
    // An unknown rarity throws before the border is coloured, so the palette is asked only for the
    // five names above.
    if (found == std::end(byRarity)) throw InvalidOperationError("Can't find flower rarity for this flower.");
    found->second->SetActive(true);
    _borderOutline->SetColor((*_rarityColours)[_flowerRarity]);

    RefreshAttentionBadge();
    // What follows takes the look away again, and so has to come after the colouring above, which
    // would overwrite the transparent border. Only the alpha changes, so the border colours keep
    // their hue.
    if (_isDiscovered) return;
    _panelButton->SetInteractable(false);
    _borderBackground->SetColor(_borderBackground->GetColor().WithAlpha(0));
    _borderOutline->SetColor(_borderOutline->GetColor().WithAlpha(0));
    for (Node* sparkle : _sparkles->Children()) sparkle->SetActive(false);
}

void PanelButtonFlower::OnFlowerSpriteLoaded(const Sprite* sprite) {
    // The load can finish while the entry is being destroyed; its image is then left alone.
    if (GetNode().IsDying()) return;
    _flowerSprite->SetSprite(sprite);
    // Black at an alpha of 0.8 leaves the flower's outline as a dark, slightly see-through shape.
    if (!_isDiscovered) _flowerSprite->SetColor(Color{0, 0, 0, 0.8f});
}

void PanelButtonFlower::RefreshAttentionBadge() {
    // An undiscovered flower has not been viewed either, but it must not call, since its button is
    // disabled.
    const bool isCalling = _isDiscovered && !_collectionUIInformation->HasIDBeenViewed(_flowerID);
    _attentionBadgeUI->SetAttentionBadgeLevel(isCalling ? AttentionLevel::High : AttentionLevel::None);
}

void PanelButtonFlower::HandleTap() {
    if (_sceneLoader->IsSceneLoaded(DETAIL_SCENE_NAME)) _sceneLoader->RemoveSceneAsync(DETAIL_SCENE_NAME);
    _sceneLoader->AddSceneAsync(DETAIL_SCENE_NAME, Bind([this](bool success) {
                                    // If the scene fails to load, the flower is not marked as
                                    // viewed and its badge goes on calling.
                                    if (success) SetUpDetailPanel();
                                }));
}

void PanelButtonFlower::SetUpDetailPanel() {
    Scene* scene = GetEngine().Scenes().FindScene(DETAIL_SCENE_NAME);
    FlowerInfoPanelUI* panel = scene ? scene->Root().Find<FlowerInfoPanelUI>() : nullptr;
    if (!panel) return;
    _flowerInfoPanelUI = panel;
    // Setup pays for the first look only while the ID is unviewed, so marking comes second. The
    // badge is refreshed last, to pick up the mark and go out.
    panel->Setup(_flowerID);
    _collectionUIInformation->MarkIDAsViewed(_flowerID);
    RefreshAttentionBadge();
}

}  // namespace Quillmere
