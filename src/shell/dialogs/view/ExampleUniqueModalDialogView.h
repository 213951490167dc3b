#pragma once

#include "engine/ui/Button.h"
#include "shell/dialogs/ModalDialogView.h"

namespace Quillmere {

// The smallest dialog with a layout of its own, and the one to start a new layout from.
class ExampleUniqueModalDialogView final : public ModalDialogView {
public:
    void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) override;

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    Handle<Text> _titleText;
    Handle<Button> _button;
};

}  // namespace Quillmere
