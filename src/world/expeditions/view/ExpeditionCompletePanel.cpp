/*
 * Shows how a finished run went and pays it out when the player confirms. Start copies the two
 * outcomes, lets the base panel load the rewards, then draws portraits and marks from both. Each
 * clipboard portrait registers its position under a reward's context ID, from which the payment
 * flies. The click therefore pays first, hands the expedition to the map next and closes the panel
 * last.
 */
#include "world/expeditions/view/ExpeditionCompletePanel.h"

#include "engine/scene/Fields.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/scenes/ViewContextManager.h"
#include "world/expeditions/Expedition.h"
#include "world/overworld/OverworldHandOff.h"

namespace Quillmere {

void ExpeditionCompletePanel::ReadFields(Fields& fields) {
    ExpeditionPanelViewBase::ReadFields(fields);
    fields.Require("baseGrid", _baseRewardGrid);
    fields.Require("bonusContainer", _bonusRewardsContainer);
    fields.Require("bonusHolder", _bonusRewardsHolder);
    fields.Require("expeditionText", _expeditionText);
    fields.Require("expeditionTextBackground", _expeditionTextBackground);
    fields.Require("bonusText", _bonusText);
    fields.Require("bonusTextBackground", _bonusTextBackground);
    fields.Require("collectButton", _collectButton);
    fields.Require("baseSuccess", _baseRewardSuccessImage);
    fields.Require("baseFailure", _baseRewardFailureImage);
    fields.Require("bonusSuccess", _bonusRewardSuccessImage);
    fields.Require("bonusFailure", _bonusRewardFailureImage);
    fields.Require("storyFailure", _baseRewardFailureImageStory);
    fields.Offer("Collect", this, &ExpeditionCompletePanel::ExpeditionCompleteButtonClick);
}

void ExpeditionCompletePanel::Start() {
    // The expedition may be null here; StartPanel deals with that case, so the outcomes are read
    // only when there is one.
    if (_expedition) {
        _baseSuccess = _expedition->WasSuccessful();
        _bonusSuccess = _expedition->WasSuccessfulBonus();
    }
    // Fills _rewards, _bonusRewards and _hasBonusRewards, which ShowResults needs, and so must
    // come before it.
    if (!StartPanel()) return;
    SetDescription(_expedition->Description());
    ShowAssignedBees();
    ShowResults();
    // The bar was first drawn inside StartPanel, before ShowAssignedBees had added up the bees'
    // power, so it is drawn again.
    UpdatePowerBar();
}

// Rewards are paid from their portraits, so each flies from where it is drawn.
void ExpeditionCompletePanel::OnRewardPortraitCreated(ItemPortraitDisplay& portrait, int index) {
    // The callback runs later, when the portrait may be gone, so it holds a handle and tests it
    // instead of keeping the reference; a lost portrait yields the origin.
    Handle<Node> place = &portrait.GetNode();
    _viewContextManager->Register(Expedition::GenerateRewardContextID(index), GetNode(), [place] {
        const glm::vec2 position = place ? place->Position() : glm::vec2{};
        return ViewContext{position, position, false};
    });
}

void ExpeditionCompletePanel::ShowResults() {
    _baseRewardGrid->GetNode().DestroyAllChildren();
    _bonusRewardsHolder->DestroyAllChildren();
    for (const ItemAmount& reward : _rewards) {
        ItemPortraitDisplay& portrait =
            _itemPortraitFactory->Create(reward, ItemPortraitAmountStyle::None, true);
        portrait.GetNode().SetParent(_baseRewardGrid->GetNode());
        portrait.SetImageOffSet(IMAGE_SHIFT);
        // Rewards that were not won stay visible at half strength, to show what the run could have
        // brought.
        if (!_baseSuccess) portrait.SetRewardImageAlpha(FAILED_ALPHA);
    }
    _collectButton->Label().SetText(_baseSuccess ? "Collect" : "Finish");
    const float baseAlpha = _baseSuccess ? 1 : FAILED_ALPHA;
    _expeditionText->SetAlpha(baseAlpha);
    _expeditionTextBackground->SetAlpha(baseAlpha);
    _baseRewardSuccessImage->SetActive(_baseSuccess);
    _baseRewardFailureImage->SetActive(!_baseSuccess);

    _bonusRewardsContainer->SetActive(_hasBonusRewards);
    _bonusText->GetNode().SetActive(_hasBonusRewards);
    _bonusTextBackground->GetNode().SetActive(_hasBonusRewards);
    if (_hasBonusRewards) {
        for (const ItemAmount& reward : _bonusRewards) {
            ItemPortraitDisplay& portrait =
                _itemPortraitFactory->Create(reward, ItemPortraitAmountStyle::None, true);
            portrait.GetNode().SetParent(*_bonusRewardsHolder);
            if (!_bonusSuccess) portrait.SetRewardImageAlpha(FAILED_ALPHA);
        }
        // Two columns leave the base rewards beside the bonus ones; without a bonus the grid is
        // given no fixed count.
        _baseRewardGrid->SetColumns(BONUS_GRID_COLUMNS);
        const float bonusAlpha = _bonusSuccess ? 1 : FAILED_ALPHA;
        _bonusText->SetAlpha(bonusAlpha);
        _bonusTextBackground->SetAlpha(bonusAlpha);
        _bonusRewardSuccessImage->SetActive(_bonusSuccess);
        _bonusRewardFailureImage->SetActive(!_bonusSuccess);
        _baseRewardFailureImageStory->SetActive(false);
    } else {
        // Needs a failed run without a bonus and at least three rewards: two leave it off, three
        // turn it on along with the ordinary failure mark.
        _baseRewardFailureImageStory->SetActive(!_baseSuccess && _rewards.size() > 2);
        _baseRewardGrid->SetColumns(std::nullopt);
        // The bonus marks are set separately from the container, so this branch has to switch them
        // off itself.
        _bonusRewardSuccessImage->SetActive(false);
        _bonusRewardFailureImage->SetActive(false);
    }
}

// Confirms once: the button gives way at the first click. What the run won for the map goes on without the
// panel, which closes now; a full-screen story cutscene may end the whole scene meanwhile.
void ExpeditionCompletePanel::ExpeditionCompleteButtonClick() {
    if (_isConfirmed || !_expedition) return;
    // Set before anything is paid, so a click that arrives during the payment returns at the check
    // above.
    _isConfirmed = true;
    _collectButton->SetInteractable(false);
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::MediumImpact);
    // A story leaves the manager while it pays; this keeps it readable until the map has what it needs.
    const std::shared_ptr<Expedition> expedition = _expedition;
    // Pays while the panel still stands, since the reward positions are read from its portraits.
    expedition->MarkMissionCompleteAndRewardPlayer();
    _overworldHandOff->Begin(*expedition);
    ClosePanel();
}

}  // namespace Quillmere
