/*
 * Fills in the bee's introduction and requests her picture, which may arrive after the texts are
 * set; the continue button answers true.
 */
#include "shell/dialogs/view/NewBeeModalDialogView.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

// The dialog's Buttons are not read here, so the continue button keeps its label and an empty list
// does not throw.
void NewBeeModalDialogView::BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) {
    _titleText->SetText(modalDialog.TitleKey);
    _beeName->SetText(modalDialog.BodyKey);
    _assetLoader->LoadBeeSpriteAsync(modalDialog.ImagePath.value_or(""), _beeImage->Bind(&Image::SetSprite));
    _callback = std::move(callback);
}

void NewBeeModalDialogView::ReadFields(Fields& fields) {
    fields.Require("titleText", _titleText);
    fields.Require("beeName", _beeName);
    fields.Require("beeImage", _beeImage);
    fields.Require("continueButton", _continueButton);
}

void NewBeeModalDialogView::OnCreate() {
    Listen(_continueButton->OnClick, [this] { Answer(true); });
}

}  // namespace Quillmere
