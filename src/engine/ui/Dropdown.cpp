/*
 * Shows the selected option on its own label and offers the others in a popup. Open builds a
 * button for each option, and a click on one leads to Choose, which closes the popup and reports a
 * change. Setting the options or the index from code raises no OnValueChanged.
 */
#include "engine/ui/Dropdown.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutPass.h"

namespace Quillmere {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _selectedIndex.reset();
    Label().SetText("");
    if (!_options.empty()) SetSelectedIndex(0);
}

void Dropdown::SetSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(_options)) throw ArgumentError("There is no option {}.", index);
    _selectedIndex = index;
    Label().SetText(_options[index]);
}

void Dropdown::ReadFields(Fields& fields) {
    Button::ReadFields(fields);
    fields.Require("popup", _popup);
    fields.Require("outside", _outside);
    fields.Require("list", _list);
    fields.Require("optionTemplate", _optionTemplate);
    fields.Read("selectedColor", _selectedColor);
    fields.Read("options", _options);
}

void Dropdown::OnCreate() {
    Button::OnCreate();
    SetOptions(_options);
    Listen(OnClick, &Dropdown::Open);
    Listen(_outside->OnClick, &Dropdown::Close);
    Listen(GetEngine().OnScreenChanged, &Dropdown::Close);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::Open() {
    // Nothing is selected only when there are no options, as SetOptions picks the first.
    if (!_selectedIndex) return;
    // The list is rebuilt at each opening, so it follows the present options and selection.
    _list->Content().DestroyAllChildren();
    for (int i = 0; i < std::ssize(_options); ++i) {
        const Handle<Button> option = Instantiate(*_optionTemplate, _list->Content()).Get<Button>();
        option->Label().SetText(_options[i]);
        if (i == _selectedIndex) option->SetColor(_selectedColor);
        option->Listen(option->OnClick, Bind([this, i] { Choose(i); }));
    }
    _popup->SetActive(true);
    PlaceList();
    // Maps the index to the range 0 to 1: the third of five options gives 0.5. The lower limit of
    // 1 avoids dividing by zero for a single option.
    _list->SetPosition(static_cast<float>(*_selectedIndex) / std::max<float>(_options.size() - 1, 1));
}

// Below the button, or as far up as keeps it on the screen.
void Dropdown::PlaceList() {
    Node& list = _list->GetNode();
    const Rect button = list.Hints().margin.Inset(_popup->ToWorld().Inverse().Bounds(GetNode().WorldRect()));
    list.SetSize({button.Size().x, list.Size().y});
    LayOutNow(list);
    // With the popup's bottom at -540, a list 300 high and the button's lower edge at -400, the
    // top becomes -240, and the list ends at -540.
    const float top = std::max(button.min.y, _popup->LocalRect().min.y + list.Size().y);
    Place(list, {button.min.x, top}, list.Size());
}

void Dropdown::Choose(int index) {
    Close();
    // Picking the selected option again just closes the list.
    if (index == _selectedIndex) return;
    SetSelectedIndex(index);
    OnValueChanged.Raise(index);
}

void Dropdown::Close() {
    _popup->SetActive(false);
}

}  // namespace Quillmere
