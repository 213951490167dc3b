/*
 * Ties a small item tag to a portrait and follows it around. The factory sets item, loader and
 * portrait before Start loads the sprite, and from then on Update moves the tag each frame.
 */
#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/assets/AssetLoader.h"
#include "shell/widgets/ItemPortraitDisplay.h"

namespace Quillmere {

class GameCore;

// A tag that hangs at an item portrait and shows the next item of a partly opened bundle.
class EntityItemDisplay final : public Component {
public:
    static constexpr glm::vec2 OFFSET{15, 20};

    class Factory : public TemplateFactory<EntityItemDisplay> {
    public:
        using TemplateFactory::TemplateFactory;

        // The loader comes from the new tag itself, so Init has to have run by the time Make
        // returns.
        EntityItemDisplay& Create(const std::string& itemID, ItemPortraitDisplay& itemPortrait) const {
            EntityItemDisplay& tag = Make();
            return tag.SetupFromData(itemID, *tag._assetLoader, itemPortrait);
        }
    };

    Event<> OnTagTapped;

    void Init(GameCore& gameCore, AssetLoader& assetLoader) {
        _gameCore = &gameCore;
        _assetLoader = &assetLoader;
    }
    EntityItemDisplay& SetupFromData(const std::string& itemID, AssetLoader& assetLoader,
                                     ItemPortraitDisplay& itemPortrait) {
        _itemID = itemID;
        _assetLoader = &assetLoader;
        _itemPortrait = &itemPortrait;
        return *this;
    }
    // Removes the whole node, not just this component.
    void Destroy() { GetNode().Destroy(); }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    // Followed each frame rather than parented, so the tag keeps up when its portrait moves.
    void Update(float) override { UpdatePosition(); }
    void UpdatePosition() {
        // With no portrait to follow, the tag stays where it is.
        if (_itemPortrait) GetNode().SetPosition(_itemPortrait->GetNode().Position() + OFFSET);
    }

    Handle<Image> _itemImage;
    Handle<Button> _button;
    std::string _itemID;
    GameCore* _gameCore = nullptr;
    AssetLoader* _assetLoader = nullptr;
    Handle<ItemPortraitDisplay> _itemPortrait;
};

}  // namespace Quillmere
