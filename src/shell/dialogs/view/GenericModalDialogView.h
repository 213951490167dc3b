#pragma once

#include "engine/ui/Button.h"
#include "shell/dialogs/ModalDialogView.h"

namespace Quillmere {

// A title, a text, perhaps a picture, and one or two buttons, of which the one that says yes stands last.
class GenericModalDialogView : public ModalDialogView {
public:
    void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) override;

protected:
    void ReadFields(Fields& fields) override;
    // Hides the image when there is no address. An address without a picture is an error.
    void ShowPicture(Image& image, const std::optional<std::string>& address);

private:
    void OnCreate() override;
    void ShowButtons(const ModalDialog& modalDialog);

    Handle<Text> _titleText;
    Handle<Text> _bodyText;
    std::vector<Handle<Button>> _buttons;
    Handle<Image> _image;

    // As the scene styles the two slots. A lone button stands in the first, with the looks of the second.
    Button::Looks _declineLooks;
    Button::Looks _acceptLooks;
    bool _hasChoice = false;
};

}  // namespace Quillmere
