/*
 * Declares the level-up layout, which is handed a portrait factory and builds its rewards with it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "shell/dialogs/ModalDialogView.h"
#include "shell/widgets/ItemPortraitBoxDisplay.h"

namespace Quillmere {

// Celebrates a new level, whose number is the dialog's title.
class LevelUpModalDialogView final : public ModalDialogView {
public:
    // Hides the base's Init, which takes the audio controller. Both pointers must be set before
    // BuildDialog, which plays a sound as well as making portraits.
    void Init(ItemPortraitBoxDisplay::Factory& itemPortraitBoxFactory) {
        _itemPortraitBoxFactory = &itemPortraitBoxFactory;
    }
    void BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) override;

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void ShapeGrid(std::size_t rewardCount);

    ItemPortraitBoxDisplay::Factory* _itemPortraitBoxFactory = nullptr;
    Handle<Text> _levelText;
    Handle<Button> _button;
    Handle<Grid> _gridLayout;
};

}  // namespace Quillmere
