#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace Quillmere {

// A button that shows one of several options, and opens a list of them above all other UI.
class Dropdown final : public Button {
public:
    // Carries the index that the player chose.
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    // Selects the first.
    void SetOptions(std::vector<std::string> options);
    // None while there are no options.
    std::optional<int> SelectedIndex() const { return _selectedIndex; }
    // Raises nothing. Throws if there is no such option.
    void SetSelectedIndex(int index);

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    void Open();
    void PlaceList();
    void Choose(int index);
    void Close();

    Handle<Node> _popup;
    Handle<Button> _outside;
    Handle<ScrollView> _list;
    const Template* _optionTemplate = nullptr;
    Color _selectedColor;
    std::vector<std::string> _options;
    std::optional<int> _selectedIndex;
};

}  // namespace Quillmere
