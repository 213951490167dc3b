/*
 * Fills the error dialog, answers true from its main button, and copies the body's text from the
 * other.
 */
#include "shell/dialogs/view/ErrorModalDialogView.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void ErrorModalDialogView::BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) {
    _titleText->SetText(modalDialog.TitleKey);
    _bodyText->SetText(modalDialog.BodyKey);
    _button->Label().SetText(FirstButtonOf(modalDialog).LabelKey);
    _callback = std::move(callback);
}

void ErrorModalDialogView::ReadFields(Fields& fields) {
    fields.Require("titleText", _titleText);
    fields.Require("bodyText", _bodyText);
    fields.Require("button", _button);
    fields.Require("copyButton", _copyButton);
    fields.Require("copiedLabel", _copiedLabel);
}

void ErrorModalDialogView::OnCreate() {
    // The soundless Answer needs no audio controller, which this class's own Init does not set.
    Listen(_button->OnClick, [this] { Answer(true); });
    Listen(_copyButton->OnClick, &ErrorModalDialogView::Copy);
}

void ErrorModalDialogView::Copy() {
    // The title is not copied, so whatever the player should be able to pass on has to be in the
    // body.
    _system->CopyToClipboard(_bodyText->GetText());
    _copyButton->Label().SetText(_copiedLabel);
}

}  // namespace Quillmere
