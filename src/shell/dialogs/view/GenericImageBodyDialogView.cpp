/*
 * Adds the body picture to the generic dialog, and leaves the title, text, buttons and other
 * picture to the base class, both in reading fields and in filling.
 */
#include "shell/dialogs/view/GenericImageBodyDialogView.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void GenericImageBodyDialogView::BuildDialog(const ModalDialog& modalDialog,
                                             ModalDialogButtonCallback callback) {
    ShowPicture(*_bodyImage, modalDialog.BodyImagePath);
    GenericModalDialogView::BuildDialog(modalDialog, std::move(callback));
}

void GenericImageBodyDialogView::ReadFields(Fields& fields) {
    GenericModalDialogView::ReadFields(fields);
    fields.Require("bodyImage", _bodyImage);
}

}  // namespace Quillmere
