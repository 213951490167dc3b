#pragma once

#include "core/items/ItemAmount.h"
#include "engine/input/Pointer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateFactory.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// A tappable icon of an entity's waiting reward, which hands both reward lists to whoever listens. Nothing in
// the garden makes one; a template that carries it behaves so.
class CollectRewardPanel final : public Component, public IPressListener {
public:
    class Factory : public TemplateFactory<CollectRewardPanel> {
    public:
        using TemplateFactory::TemplateFactory;

        CollectRewardPanel& Create(ItemCollection interactionRewards,
                                   ItemCollection completionRewards) const {
            return Make().Setup(std::move(interactionRewards), std::move(completionRewards));
        }
    };

    Event<const ItemCollection&, const ItemCollection&> OnCollectRewardsClicked;

    void Init(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }
    CollectRewardPanel& Setup(ItemCollection interactionRewards, ItemCollection completionRewards) {
        _interactionRewards = std::move(interactionRewards);
        _completionRewards = std::move(completionRewards);
        return *this;
    }
    void OnCloseRequested() { GetNode().Destroy(); }

    void OnPointerClick(Pointer&) override {
        OnCollectRewardsClicked.Raise(_interactionRewards, _completionRewards);
        OnCloseRequested();
    }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    Handle<SpriteRenderer> _rewardImage;
    AssetLoader* _assetLoader = nullptr;
    ItemCollection _interactionRewards;
    ItemCollection _completionRewards;
};

}  // namespace Quillmere
