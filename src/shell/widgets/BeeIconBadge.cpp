/*
 * Loads the bee's sprite once at start, then lets the button follow, frame by frame, whether the
 * bee has a task. A click selects the badge and raises its event.
 */
#include "shell/widgets/BeeIconBadge.h"

#include "engine/scene/Fields.h"
#include "garden/bees/Bee.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

BeeIconBadge& BeeIconBadge::SetupBeeIconBadgeFromData(const Bee& bee, AssetLoader& assetLoader) {
    _assetLoader = &assetLoader;
    _bee = &bee;
    return *this;
}

void BeeIconBadge::ReadFields(Fields& fields) {
    fields.Require("selectedSprite", _selectedSprite);
    fields.Require("deselectedSprite", _deselectedSprite);
    fields.Require("beeImage", _beeImage);
    fields.Require("beeBackgroundImage", _beeBackgroundImage);
    fields.Require("button", _button);
    Listen(_button->OnClick, &BeeIconBadge::OnButtonClick);
}

void BeeIconBadge::Start() {
    _assetLoader->LoadBeeSpriteAsync(_bee->EntityID(), _beeImage->Bind(&Image::SetSprite));
}

void BeeIconBadge::Update(float) {
    _button->SetInteractable(!_bee->HasTask());
    // A selected badge whose bee takes on a task shows the deselected sprite but keeps
    // _isSelected, so the highlight returns by itself once the bee is free.
    _beeBackgroundImage->SetSprite(_isSelected && _button->IsInteractable() ? _selectedSprite
                                                                            : _deselectedSprite);
}

void BeeIconBadge::OnButtonClick() {
    // A click never deselects; that is left to SetBeeSelected.
    if (_isSelected) return;
    _isSelected = true;
    OnBeeSelected.Raise(this);
}

}  // namespace Quillmere
