#pragma once

#include "engine/ui/Image.h"

namespace Quillmere {

// A HUD button whose menu it opens; while the menu is open the button wears a close mark.
class ToolButton final : public Component {
public:
    void SetCloseImageActive(bool value) { _closeToggleImage->GetNode().SetActive(value); }
    bool IsCloseImageActive() const { return _closeToggleImage->GetNode().IsActive(); }

private:
    void ReadFields(Fields& fields) override;
    // Before anything can have asked for the mark.
    void OnCreate() override { SetCloseImageActive(false); }

    Handle<Image> _closeToggleImage;
};

}  // namespace Quillmere
