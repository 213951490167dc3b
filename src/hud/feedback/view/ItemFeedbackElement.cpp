/*
 * Builds and fades the small picture that stands for a gained item. The factory stores the item's
 * details, OnCreate turns them into sprites and texts, and the fade methods are then called by
 * whoever moves the element. The installer at the end supplies that factory.
 */
#include "hud/feedback/view/ItemFeedbackElement.h"

#include "core/data/DataStore.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {
namespace {

constexpr Color SHADOW{0.36f, 0.23f, 0.12f, 0.35f};

}  // namespace

// Fades the whole element, unlike the two methods below, which fade only the name. The returned
// handle can be awaited or ignored.
TweenHandle ItemFeedbackElement::FadeOut(float seconds) {
    return Play(FadeTo(GetNode(), 0, seconds));
}

TweenHandle ItemFeedbackElement::FadeInFeedbackText(float seconds) {
    return Play(FadeTo(*_itemNameText, 1, seconds, Ease::OutCirc));
}

TweenHandle ItemFeedbackElement::FadeOutFeedbackText(float seconds) {
    return Play(FadeTo(*_itemNameText, 0, seconds, Ease::InCirc));
}

void ItemFeedbackElement::ReadFields(Fields& fields) {
    fields.Require("itemQuantity", _itemQuantity);
    fields.Require("itemPortrait", _itemPortrait);
    // Read, not Require: a template may do without the shadow, and OnCreate checks for it.
    fields.Read("itemPortraitShadow", _itemPortraitShadow);
    fields.Require("itemNameText", _itemNameText);
}

// The factory has set the element's item before this runs.
void ItemFeedbackElement::OnCreate() {
    GetNode().SetPosition(_screenPosition);
    _itemPortrait->SetSprite(nullptr);
    if (!_itemID.empty())
        _assetLoader->GetBasicIconSpriteForIDAsync(_itemID, _itemPortrait->Bind(&Image::SetSprite));
    // A single item shows no number: an amount of 1 gives an empty, hidden text, and 2 gives "2".
    _itemQuantity->SetText(_amountDelta < 2 ? "" : fmt::format("{0}", _amountDelta));
    _itemQuantity->GetNode().SetActive(_amountDelta >= 2);
    _itemNameText->SetText(_itemDiscovered ? _dataStore->GetBasicDataDetailsForID(_itemID).Name
                                           : UNKNOWN_FLOWER_NAME);
    // Only the alpha changes, so the name keeps its own colour and stays unseen until
    // FadeInFeedbackText.
    _itemNameText->SetColor(_itemNameText->GetColor().WithAlpha(0));
    if (_itemPortraitShadow) {
        // The shadow is the same icon, tinted with a half-transparent brown.
        _itemPortraitShadow->SetColor(SHADOW);
        if (!_itemID.empty())
            _assetLoader->GetBasicIconSpriteForIDAsync(_itemID, _itemPortraitShadow->Bind(&Image::SetSprite));
    }
}

void ItemFeedbackHUDInstaller::ReadFields(Fields& fields) {
    fields.Require("itemFeedbackElementPrefab", _itemFeedbackElementPrefab);
    fields.Require("itemFeedbackElementContainer", _itemFeedbackElementContainer);
}

void ItemFeedbackHUDInstaller::InstallBindings(Scope& scope) {
    scope.Own(std::make_unique<ItemFeedbackElement::Factory>(
        scope, _itemFeedbackElementPrefab, [container = _itemFeedbackElementContainer]() -> Node& {
            // The container is looked at on each creation, as it may have been destroyed since the
            // bindings were installed.
            if (!container) throw InvalidOperationError("The item feedback container is gone.");
            return *container;
        }));
}

}  // namespace Quillmere
