/*
 * Shows an item's icon and amount, set by a caller or from the scene's fields at start.
 */
#include "shell/widgets/YieldItem.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

YieldItem& YieldItem::Setup(const std::string& itemID, int amount) {
    // The icon arrives later, so the old one is removed first and never stands beside the new
    // amount.
    _yieldItemImage->SetSprite(nullptr);
    _assetLoader->GetBasicIconSpriteForIDAsync(itemID, _yieldItemImage->Bind(&Image::SetSprite));
    _yieldAmountText->SetText(std::to_string(amount));
    return *this;
}

void YieldItem::ReadFields(Fields& fields) {
    fields.Require("yieldItemImage", _yieldItemImage);
    fields.Require("yieldAmountText", _yieldAmountText);
    fields.Read("itemID", _itemID);
    fields.Read("amount", _amount);
}

void YieldItem::Start() {
    if (!_itemID.empty()) Setup(_itemID, _amount);
}

}  // namespace Quillmere
