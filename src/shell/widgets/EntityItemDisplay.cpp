/*
 * Loads the tag's item sprite at start and passes button clicks on as OnTagTapped; the item ID
 * must be set before then.
 */
#include "shell/widgets/EntityItemDisplay.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void EntityItemDisplay::ReadFields(Fields& fields) {
    fields.Require("itemImage", _itemImage);
    fields.Require("button", _button);
}

void EntityItemDisplay::Start() {
    _assetLoader->LoadItemSpriteAsync(_itemID, _itemImage->Bind(&Image::SetSprite));
    Listen(_button->OnClick, [this] { OnTagTapped.Raise(); });
}

}  // namespace Quillmere
