#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// An item's icon and an amount, side by side. A scene may name the item, or its factory does.
class YieldItem final : public Component {
public:
    class Factory : public TemplateFactory<YieldItem> {
    public:
        using TemplateFactory::TemplateFactory;

        YieldItem& Create(const std::string& itemID, int amount) const {
            return Make().Setup(itemID, amount);
        }
    };

    void Init(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }
    YieldItem& Setup(const std::string& itemID, int amount);

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    AssetLoader* _assetLoader = nullptr;
    std::string _itemID;  // as the scene gives it
    int _amount = 0;
    Handle<Image> _yieldItemImage;
    Handle<Text> _yieldAmountText;
};

}  // namespace Quillmere
