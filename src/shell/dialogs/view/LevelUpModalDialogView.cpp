/*
 * Shows the level, a grid of reward portraits and one button, and plays the level-up sound each
 * time the dialog is built. The portraits are made anew on each build, and the grid's columns and
 * spacing follow from the number of rewards.
 */
#include "shell/dialogs/view/LevelUpModalDialogView.h"

#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

constexpr glm::vec2 WIDE_SPACING{150, 25};
constexpr glm::vec2 TIGHT_SPACING{25, 25};
constexpr int TIGHT_COLUMNS = 3;

}  // namespace

void LevelUpModalDialogView::BuildDialog(const ModalDialog& modalDialog, ModalDialogButtonCallback callback) {
    _levelText->SetText(modalDialog.TitleKey);
    _button->Label().SetText(FirstButtonOf(modalDialog).LabelKey);
    _callback = std::move(callback);
    ShapeGrid(modalDialog.ItemData.size());
    // The layout may be filled again, and portraits from the earlier build would otherwise stay
    // beside the new ones.
    _gridLayout->GetNode().DestroyAllChildren();
    for (const ItemAmount& reward : modalDialog.ItemData) {
        ItemPortraitBoxDisplay& portrait = _itemPortraitBoxFactory->Create(reward);
        portrait.GetNode().SetParent(_gridLayout->GetNode());
        portrait.GetNode().SetScale(1.1f);
    }
    _audioController->FireAndForget("event:/SFX/LevelUp");
}

void LevelUpModalDialogView::ReadFields(Fields& fields) {
    fields.Require("levelText", _levelText);
    fields.Require("button", _button);
    fields.Require("gridLayout", _gridLayout);
}

void LevelUpModalDialogView::OnCreate() {
    Listen(_button->OnClick, [this] { AnswerWithSound(true); });
}

void LevelUpModalDialogView::ShapeGrid(std::size_t rewardCount) {
    // These counts go three to a row, as 3, 3+2 and 3+3. Others, such as 4, leave the columns
    // unset and take the wide spacing.
    const bool isTight = rewardCount == 3 || rewardCount == 5 || rewardCount == 6;
    _gridLayout->SetColumns(isTight ? std::optional(TIGHT_COLUMNS) : std::nullopt);
    _gridLayout->SetSpacing(isTight ? TIGHT_SPACING : WIDE_SPACING);
}

}  // namespace Quillmere
