#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// An item's icon and an amount, side by side.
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

    AssetLoader* _assetLoader = nullptr;
    Handle<Image> _yieldItemImage;
    Handle<Text> _yieldAmountText;
};

}  // namespace Quillmere
