/*
 * Fits one or two buttons into the scene's two fixed slots, beside the texts and an optional
 * picture. OnCreate remembers how the scene styles the slots, and must run before BuildDialog,
 * which restyles them from those saved looks each time the layout is filled.
 */
#include "shell/dialogs/view/GenericModalDialogView.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

constexpr Color UNAVAILABLE_LABEL{1, 0, 0, 1};

void Fill(Button& button, const ButtonInfo& info, Button::Looks looks) {
    // The looks are a copy, so the red does not stick to the saved ones.
    if (!info.ButtonInteractable) looks.labelColor = UNAVAILABLE_LABEL;
    button.SetLooks(looks);
    button.SetInteractable(info.ButtonInteractable);
    button.Label().SetText(info.LabelKey);
}

}  // namespace

void GenericModalDialogView::BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) {
    _titleText->SetText(modalDialog.TitleKey);
    _bodyText->SetText(modalDialog.BodyKey);
    ShowPicture(*_image, modalDialog.ImagePath);
    ShowButtons(modalDialog);
    _callback = std::move(callback);
}

void GenericModalDialogView::ReadFields(Fields& fields) {
    fields.Require("titleText", _titleText);
    fields.Require("bodyText", _bodyText);
    fields.Require("buttons", _buttons);
    fields.Require("image", _image);
    if (_buttons.size() != 2) fields.RequireText("buttons").Fail("two buttons");
}

void GenericModalDialogView::ShowPicture(Image& image, const std::optional<std::string>& address) {
    image.GetNode().SetActive(address.has_value());
    if (!address) return;
    // Captures a copy of the address, since the dialog it came from may be gone when the sprite
    // arrives.
    GetEngine().Assets().LoadAsync<Sprite>(*address, image.Bind([&image, address](const Sprite* sprite) {
        if (!sprite) throw Error("Error loading sprite from {}", *address);
        image.SetSprite(sprite);
    }));
}

void GenericModalDialogView::OnCreate() {
    _declineLooks = _buttons[0]->GetLooks();
    _acceptLooks = _buttons[1]->GetLooks();
    // Read at the click: a lone button in this slot answers true, but beside a second one it
    // declines and answers false.
    Listen(_buttons[0]->OnClick, [this] { AnswerWithSound(!_hasChoice); });
    Listen(_buttons[1]->OnClick, [this] { AnswerWithSound(true); });
}

void GenericModalDialogView::ShowButtons(const ModalDialog& modalDialog) {
    _hasChoice = modalDialog.Buttons.size() > 1;
    // Buttons {Yes, No} put Yes in slot 1 and No in slot 0; a single {OK} goes to slot 0, and slot
    // 1 is hidden.
    Fill(*_buttons[_hasChoice ? 1 : 0], FirstButtonOf(modalDialog), _acceptLooks);
    // Declining is always possible.
    if (_hasChoice) Fill(*_buttons[0], {modalDialog.Buttons[1].LabelKey}, _declineLooks);
    _buttons[1]->GetNode().SetActive(_hasChoice);
}

}  // namespace Quillmere
