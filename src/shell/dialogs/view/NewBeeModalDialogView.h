#pragma once

#include "engine/ui/Button.h"
#include "shell/assets/AssetLoader.h"
#include "shell/dialogs/ModalDialogView.h"

namespace Quillmere {

// Introduces a bee. The dialog's body is her name, and its image path her ID.
class NewBeeModalDialogView final : public ModalDialogView {
public:
    void Init(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }

    void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) override;

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    AssetLoader* _assetLoader = nullptr;
    Handle<Text> _titleText;
    Handle<Text> _beeName;
    Handle<Image> _beeImage;
    Handle<Button> _continueButton;
};

}  // namespace Quillmere
