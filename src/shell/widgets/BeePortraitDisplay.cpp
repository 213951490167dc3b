/*
 * Fills two kinds of bee portrait from their bee at start, and handles taps on the expedition
 * kind. Both are given a bee and a loader after creation and read them in Start; sprites arrive
 * later through callbacks. The expedition portrait also dims itself by its assigned and
 * interactable states.
 */
#include "shell/widgets/BeePortraitDisplay.h"

#include "engine/scene/Fields.h"
#include "garden/bees/Bee.h"

namespace Quillmere {

void BeePortraitDisplay::ReadFields(Fields& fields) {
    fields.Require("beeLargeImage", _beeLargeImage);
    fields.Require("beeJobImage", _beeJobImage);
    fields.Require("beeBorder", _beeBorder);
    fields.Require("attentionBadge", _attentionBadge);
    fields.Require("extraInfoPanel", _extraInfoPanel);
    fields.Require("beeName", _beeName);
    fields.Require("beePowerText", _beePowerText);
}

void BeePortraitDisplay::Start() {
    // A portrait that was never given a bee keeps what its template shows.
    if (!_bee) return;
    _beePowerText->SetText(std::to_string(_bee->Power()));
    _beeName->SetText(_bee->Name());
    _assetLoader->LoadBeeSpriteAsync(_bee->EntityID(), _beeLargeImage->Bind(&Image::SetSprite));
}

void BeeExpeditionPortraitDisplay::ReadFields(Fields& fields) {
    fields.Require("beeLargeImage", _beeLargeImage);
    fields.Require("beeJobImage", _beeJobImage);
    fields.Require("beeBorder", _beeBorder);
    fields.Require("attentionBadge", _attentionBadge);
    fields.Require("extraInfoPanel", _extraInfoPanel);
    fields.Require("beeButton", _beeButton);
    fields.Require("beePowerText", _beePowerText);
}

void BeeExpeditionPortraitDisplay::OnCreate() {
    // Hidden until the first sprite arrives in UpdatePortraitImage, so no blank picture is seen
    // meanwhile.
    _beeLargeImage->SetEnabled(false);
    Listen(_beeButton->OnClick, &BeeExpeditionPortraitDisplay::OnClick);
}

void BeeExpeditionPortraitDisplay::Start() {
    if (!_bee) return;
    _beePowerText->SetText(std::to_string(_bee->Power()));
    UpdatePortraitImage();
}

void BeeExpeditionPortraitDisplay::UpdatePortraitImage() {
    // The status is read once, at the time of the call. When the bee starts or ends a task later,
    // the owner has to call this again.
    _assetLoader->LoadBeeStatusPortraitSpriteAsync(_bee->EntityID(), _bee->HasTask() ? "BUSY" : "FREE",
                                                   Bind([this](const Sprite* sprite) {
                                                       _beeLargeImage->SetSprite(sprite);
                                                       _beeLargeImage->SetEnabled(true);
                                                   }));
}

void BeeExpeditionPortraitDisplay::OnClick() {
    if (!_beeButton->IsInteractable()) return;
    // State and opacity change before the event is raised, so listeners already read the new
    // IsAssigned.
    _isAssigned = !_isAssigned;
    UpdateOpacity();
    OnBeeTapped.Raise(this);
}

void BeeExpeditionPortraitDisplay::UpdateOpacity() {
    // Assigned and not interactable look alike: either one halves the alpha, and both together
    // still give 0.5.
    const float alpha = _isAssigned || !_beeButton->IsInteractable() ? 0.5f : 1.0f;
    for (Image* image : {_beeLargeImage.Get(), _beeJobImage.Get(), _beeBorder.Get()}) image->SetAlpha(alpha);
}

void AvailabilityIcon::ReadFields(Fields& fields) {
    fields.Require("image", _image);
}

}  // namespace Quillmere
