#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// One kind of queued bundle in the tray: its picture and how many wait, and for each bundle of the kind
// already begun a tag with the item that it gives next. The picture and every tag ask for the bundle to go on
// the table.
class BundleTraySlot final : public Component {
public:
    class Factory : public TemplateFactory<BundleTraySlot> {
    public:
        using TemplateFactory::TemplateFactory;

        BundleTraySlot& Create(const std::string& bundleID, int count) const {
            return Make().Setup(bundleID, count);
        }
    };

    Event<std::string> AddToMergeTableClicked;  // the bundle ID

    void Init(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }
    BundleTraySlot& Setup(const std::string& bundleID, int count);
    // One more tag, for one more begun bundle.
    void AddNextItemTag(const std::string& itemID);
    int NextItemTagCount() const { return static_cast<int>(_nextItemTags->Children().size()); }
    const std::string& BundleID() const { return _bundleID; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    AssetLoader* _assetLoader = nullptr;
    Handle<Button> _button;
    Handle<Image> _icon;
    Handle<Text> _amountText;
    Handle<Node> _nextItemTags;
    const Template* _nextItemTag = nullptr;
    std::string _bundleID;
};

}  // namespace Quillmere
