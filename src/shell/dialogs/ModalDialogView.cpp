/*
 * Gives the layouts their shared way to read the first button and to pass an answer on; an answer
 * does nothing until a callback is stored.
 */
#include "shell/dialogs/ModalDialogView.h"

namespace Quillmere {

const ButtonInfo& ModalDialogView::FirstButtonOf(const ModalDialog& modalDialog) {
    if (modalDialog.Buttons.empty())
        throw ArgumentError("The dialog \"{}\" has no button.", modalDialog.TitleKey);
    return modalDialog.Buttons.front();
}

void ModalDialogView::Answer(bool result) const {
    if (_callback) _callback(result);
}

void ModalDialogView::AnswerWithSound(bool result) const {
    _audioController->FireAndForget("event:/SFX/GenericButton");
    Answer(result);
}

}  // namespace Quillmere
