#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/tween/TweenHandle.h"
#include "hive/merge/HexTile.h"
#include "hive/merge/MergeTableCommand.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

class DataStore;
class GardenManager;
class MergeTableHelper;
class MergeTableView;
class Template;

// The item that lies on one cell of the merge table: its picture, its lean while a drag is previewed, and its
// pop and pulse.
class MergeTableItemView final : public Component {
public:
    static constexpr float ITEM_ANIM_DURATION = 0.3f;  // seconds
    static constexpr float PREVIEW_LEAN = 0.3f;        // world units
    static constexpr float EFFECT_SECONDS = 2.5f;

    class Factory : public TemplateFactory<MergeTableItemView> {
    public:
        using TemplateFactory::TemplateFactory;

        MergeTableItemView& Create(HexTile& hexTile) const;
    };

    void Init(AssetLoader& assetLoader, MergeTableView& mergeTableView,
              const MergeTableHelper& mergeTableHelper, const DataStore& dataStore,
              const GardenManager& gardenManager);

    const HexTile& Tile() const { return *_hexTile; }
    HexCoordinates Coordinates() const { return _hexTile->HexCoordinates(); }
    const std::string& ItemID() const { return _hexTile->ItemID(); }
    bool IsCollectable() const { return _isCollectable; }
    SpriteRenderer& ItemSprite() const { return *_spriteRenderer; }
    const std::optional<HexTileChangeRecord>& CurrentChangeRecord() const { return _currentChangeRecord; }

    void HandleHexTileUpdated();
    void HandleItemNewToTable(MergeTableItemOrigin origin);
    void UpdateItemIsCollectable();
    void UpdateItemSprite();

    void SetChangeRecord(const HexTileChangeRecord& changeRecord);
    void ClearChangeRecord();
    void SetDragTarget(glm::vec2 dragTarget);
    void ReleaseDrag();

    void CollectItemAnimation();
    void KillAnimation();
    void RestartCollectAnimation();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    Routine PulseAfter(TweenHandle running);
    void ResetSpriteToRest();
    void ShowUnlock();
    void SpawnEffect(const Template& effect);
    Routine ClearEffectAway(Handle<Node> effect);

    AssetLoader* _assetLoader = nullptr;
    MergeTableView* _mergeTableView = nullptr;
    const MergeTableHelper* _mergeTableHelper = nullptr;
    const DataStore* _dataStore = nullptr;
    const GardenManager* _gardenManager = nullptr;

    HexTile* _hexTile = nullptr;
    Handle<SpriteRenderer> _spriteRenderer;
    const Template* _mergeResultEffect = nullptr;
    const Template* _unlockEffect = nullptr;
    glm::vec2 _startingLocalScale{1};
    int _startingSortOrder = 0;
    bool _isCollectable = false;
    bool _isDragging = false;
    bool _wasUnlocked = false;
    glm::vec2 _dragTarget{};
    std::optional<HexTileChangeRecord> _currentChangeRecord;
    TweenHandle _activeItemAnimation;
    // The short scale back of a stopped pulse. It is no animation of the item's own: a squash or a pulse may
    // start at once, and takes over the scale from it.
    TweenHandle _settleAnimation;
    // A sprite load that was asked for an item no longer on the cell is dropped when it arrives.
    std::uint64_t _spriteRequest = 0;
};

}  // namespace Quillmere
