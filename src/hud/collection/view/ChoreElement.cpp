/*
 * Makes and runs one chore row. The factory stores the bee's ID, the chore and its generated ID;
 * Start then looks up saved progress under that ID and picks what to show; a tap on the claim
 * button updates the row and passes the claim to the bee manager.
 */
#include "hud/collection/view/ChoreElement.h"

#include "engine/scene/Fields.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeManager.h"
#include "shell/audio/AudioController.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

ChoreElement& ChoreElement::Factory::Create(const Bee& bee, const BeeChoreData& beeChoreData) const {
    ChoreElement& row = Make();
    row._beeID = bee.EntityID();
    row._beeChoreData = beeChoreData;
    // The chore ID and its detail together make the key under which progress is saved, so Start
    // and the claim must use this same value.
    row._generatedChoreID = BeeManager::GenerateIDForChore(beeChoreData.ChoreID, beeChoreData.DetailArg);
    return row;
}

void ChoreElement::ReadFields(Fields& fields) {
    fields.Require("choreText", _choreText);
    fields.Require("choreProgressText", _choreProgressText);
    fields.Require("claimButton", _claimButton);
    fields.Require("checkmarkImage", _checkmarkImage);
    fields.Offer("HandleClaimButtonTapped", this, &ChoreElement::HandleClaimButtonTapped);
}

void ChoreElement::Start() {
    // A row without a bee, or whose bee is locked, is left as its template has it.
    if (_beeID.empty() || !_beeManager->IsBeeUnlocked(_beeID)) return;
    const Bee& bee = _beeManager->GetBee(_beeID);
    // A chore with no saved entry keeps this struct's defaults.
    BeeChoreSaveData saved;
    if (const auto found = bee.CurrentBeeChores().find(_generatedChoreID);
        found != bee.CurrentBeeChores().end())
        saved = found->second;

    _choreText->SetText(
        _beeManager->GenerateStringForBeeChore(_beeChoreData.ChoreID, _beeChoreData.DetailArg));
    const bool isDone = saved.CurrentProgress >= _beeChoreData.Target;
    if (!saved.RewardCollected)
        _choreProgressText->SetText(fmt::format(" {0}/{1}", saved.CurrentProgress, _beeChoreData.Target));
    // One of three things shows. With a target of 5, progress 3 shows the text 3/5, progress 5
    // shows the button, and a collected reward shows the tick.
    _claimButton->GetNode().SetActive(!saved.RewardCollected && isDone);
    _choreProgressText->GetNode().SetActive(!saved.RewardCollected && !isDone);
    _checkmarkImage->GetNode().SetActive(saved.RewardCollected);
}

void ChoreElement::HandleClaimButtonTapped() {
    _haptics->PlayHapticPatternPreset(HapticPreset::MediumImpact);
    // Listeners hear of the tap before the claim is recorded.
    OnClaimButtonTapped.Raise(this);
    _claimButton->GetNode().SetActive(false);
    _checkmarkImage->GetNode().SetActive(true);
    _audioController->FireAndForget("event:/SFX/CollectRewards");
    // A claim that raises her rank rebuilds the panel, and this row with it, before the experience is paid.
    _beeManager->MarkBeeChoreAsClaimed(_beeID, _generatedChoreID, _generatedChoreID);
}

}  // namespace Quillmere
