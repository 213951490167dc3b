/*
 * Fills one tray slot for a kind of bundle and turns clicks on its picture or tags into one event
 * carrying the bundle ID. Setup clears the old tags, so AddNextItemTag has to be called after it.
 */
#include "hive/bundles/view/BundleTraySlot.h"

#include "engine/scene/Fields.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

void BundleTraySlot::ReadFields(Fields& fields) {
    fields.Require("button", _button);
    fields.Require("icon", _icon);
    fields.Require("amountText", _amountText);
    fields.Require("nextItemTags", _nextItemTags);
    fields.Require("nextItemTag", _nextItemTag);
}

void BundleTraySlot::Start() {
    Listen(_button->OnClick, [this] { AddToMergeTableClicked.Raise(_bundleID); });
}

BundleTraySlot& BundleTraySlot::Setup(const std::string& bundleID, int count) {
    _bundleID = bundleID;
    // The new picture arrives asynchronously; clearing first keeps a reused slot from showing the
    // previous bundle's icon meanwhile.
    _icon->SetSprite(nullptr);
    _assetLoader->GetBasicIconSpriteForIDAsync(bundleID, _icon->Bind(&Image::SetSprite));
    _amountText->SetText(std::to_string(count));
    _nextItemTags->DestroyAllChildren();
    return *this;
}

void BundleTraySlot::AddNextItemTag(const std::string& itemID) {
    Node& tag = Instantiate(*_nextItemTag, *_nextItemTags);
    Button* button = tag.Get<Button>();
    Node* iconNode = tag.FindNode("NextIcon");
    Image* icon = iconNode ? iconNode->Get<Image>() : nullptr;
    if (!button || !icon) throw Error("A bundle's tag needs a Button with an Image named NextIcon.");
    // The ID is read at the click, not copied when the tag is made.
    Listen(button->OnClick, [this] { AddToMergeTableClicked.Raise(_bundleID); });
    _assetLoader->GetBasicIconSpriteForIDAsync(itemID, icon->Bind(&Image::SetSprite));
}

}  // namespace Quillmere
