#pragma once

#include "engine/scene/Component.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/ModalDialog.h"

namespace Quillmere {

// True for the first button, false for the second.
using ModalDialogButtonCallback = std::function<void(bool result)>;

// The base of a dialog's layout. It stands in or under the dialog's canvas, and never closes itself.
class ModalDialogView : public Component {
public:
    void Init(AudioController& audioController) { _audioController = &audioController; }

    // May be called again on the same layout; the newer callback then replaces the older.
    virtual void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) = 0;

protected:
    // Throws for a dialog without buttons.
    static const ButtonInfo& FirstButtonOf(const ModalDialog& modalDialog);

    void Answer(bool result) const;
    void AnswerWithSound(bool result) const;

    AudioController* _audioController = nullptr;
    ModalDialogButtonCallback _callback;
};

}  // namespace Quillmere
