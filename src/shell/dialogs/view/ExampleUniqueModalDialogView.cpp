/*
 * Sets a title and one button's label, and reports a click on that button as true, the first
 * button's answer. The dialog's body, pictures and further buttons are not shown.
 */
#include "shell/dialogs/view/ExampleUniqueModalDialogView.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void ExampleUniqueModalDialogView::BuildDialog(const ModalDialog& modalDialog,
                                               ModalDialogButtonCallback callback) {
    _titleText->SetText(modalDialog.TitleKey);
    _button->Label().SetText(FirstButtonOf(modalDialog).LabelKey);
    _callback = std::move(callback);
}

void ExampleUniqueModalDialogView::ReadFields(Fields& fields) {
    fields.Require("titleText", _titleText);
    fields.Require("button", _button);
}

void ExampleUniqueModalDialogView::OnCreate() {
    Listen(_button->OnClick, [this] { Answer(true); });
}

}  // namespace Quillmere
