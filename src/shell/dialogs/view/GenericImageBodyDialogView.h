#pragma once

#include "shell/dialogs/view/GenericModalDialogView.h"

namespace Quillmere {

// The generic dialog with a large picture beside its text.
class GenericImageBodyDialogView final : public GenericModalDialogView {
public:
    void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) override;

private:
    void ReadFields(Fields& fields) override;

    Handle<Image> _bodyImage;
};

}  // namespace Quillmere
