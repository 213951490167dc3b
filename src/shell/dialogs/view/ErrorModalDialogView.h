#pragma once

#include "engine/platform/Devices.h"
#include "engine/ui/Button.h"
#include "shell/dialogs/ModalDialogView.h"

namespace Quillmere {

// Shows an error with its trace, and lets the player copy both. It must work before any data has loaded.
class ErrorModalDialogView final : public ModalDialogView {
public:
    void Init(System& system) { _system = &system; }

    void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) override;

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Copy();

    System* _system = nullptr;
    Handle<Text> _titleText;
    Handle<Text> _bodyText;
    Handle<Button> _button;
    Handle<Button> _copyButton;
    std::string _copiedLabel;
};

}  // namespace Quillmere
