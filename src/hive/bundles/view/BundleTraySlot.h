#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// One kind of queued bundle in the tray: its picture and how many wait, and for a bundle already begun a tag
// with the item that comes next. Either button asks for the bundle to go on the table.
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
    void ShowNextItem(const std::string& itemID);
    const std::string& BundleID() const { return _bundleID; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    AssetLoader* _assetLoader = nullptr;
    Handle<Button> _button;
    Handle<Image> _icon;
    Handle<Text> _amountText;
    Handle<Button> _nextItemTag;
    Handle<Image> _nextItemIcon;
    std::string _bundleID;
};

}  // namespace Quillmere
