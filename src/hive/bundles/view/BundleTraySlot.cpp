#include "hive/bundles/view/BundleTraySlot.h"

#include "engine/scene/Fields.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

void BundleTraySlot::ReadFields(Fields& fields) {
    fields.Require("button", _button);
    fields.Require("icon", _icon);
    fields.Require("amountText", _amountText);
    fields.Require("nextItemTag", _nextItemTag);
    fields.Require("nextItemIcon", _nextItemIcon);
}

void BundleTraySlot::Start() {
    Listen(_button->OnClick, [this] { AddToMergeTableClicked.Raise(_bundleID); });
    Listen(_nextItemTag->OnClick, [this] { AddToMergeTableClicked.Raise(_bundleID); });
}

BundleTraySlot& BundleTraySlot::Setup(const std::string& bundleID, int count) {
    _bundleID = bundleID;
    _icon->SetSprite(nullptr);
    _assetLoader->GetBasicIconSpriteForIDAsync(bundleID, _icon->Bind(&Image::SetSprite));
    _amountText->SetText(std::to_string(count));
    _nextItemTag->GetNode().SetActive(false);
    return *this;
}

void BundleTraySlot::ShowNextItem(const std::string& itemID) {
    _nextItemTag->GetNode().SetActive(true);
    _nextItemIcon->SetSprite(nullptr);
    _assetLoader->GetBasicIconSpriteForIDAsync(itemID, _nextItemIcon->Bind(&Image::SetSprite));
}

}  // namespace Quillmere
