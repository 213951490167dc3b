/*
 * Lets the player fill an expedition's slots with explorer bees, checks that the run can be paid
 * for, and starts it. A tap on a portrait goes to HandleBeeTapped, which assigns or unassigns the
 * bee and then refreshes the arrow, the power bar, the start button and the hint tag. Those
 * refreshes read what the tap changed: the list of picked bees, the portrait maps and the running
 * power total, which have to change together. The hint tag runs on timed routines and gives way to
 * the guide tooltip scene.
 */
#include "world/expeditions/view/ExpeditionStartPanel.h"

#include <algorithm>

#include "core/items/Inventory.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "garden/bees/BeeManager.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/device/HapticFeedbackManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/tutorial/TutorialManager.h"
#include "world/expeditions/Expedition.h"
#include "world/expeditions/ExpeditionManager.h"

namespace Quillmere {
namespace {

constexpr std::string_view GUIDE_TOOLTIP_SCENE = ItemPortraitDisplay::GUIDE_TOOLTIP_SCENE_NAME;
constexpr float TUTORIAL_TAG_DELAY = 1.0f;  // seconds
// Counted from 0, so arrows 0 to 4 can light up, and with five bees picked none does.
constexpr int LAST_ARROW = 4;

}  // namespace

void ExpeditionStartPanel::ReadFields(Fields& fields) {
    ExpeditionPanelViewBase::ReadFields(fields);
    fields.Require("availableBees", _availableBeeContent);
    fields.Require("costs", _costHolderContent);
    fields.Require("duration", _durationText);
    fields.Require("arrows", _arrowHolder);
    fields.Require("startButton", _startButton);
    fields.Require("assignBeesTag", _assignBeesTag);
    fields.Require("assignBeesRing", _assignBeesRing);
    fields.Offer("SendOut", this, &ExpeditionStartPanel::StartActionButtonClicked);
}

void ExpeditionStartPanel::OnCreate() {
    _startButtonText = &_startButton->Label();
    _assignBeesTag->SetActive(false);
    _assignBeesRing->SetActive(false);
}

void ExpeditionStartPanel::Start() {
    // When this is false the panel is closing, and the lines below would read the duration of an
    // expedition that isn't there.
    if (!StartPanel()) return;
    Listen(_sceneLoader->OnSceneAdded, &ExpeditionStartPanel::OnSceneAdded);
    Listen(_sceneLoader->OnSceneRemoved, &ExpeditionStartPanel::OnSceneRemoved);
    FillAvailableBees();
    // The slots start empty; whatever the template drew in them is only for the designer.
    for (Node* slot : Slots()) {
        const auto children = slot->Children();
        if (!children.empty()) children.front()->Destroy();
    }
    FillCosts();
    for (int i = 0; i < static_cast<int>(_arrowHolder->Children().size()); ++i) ShowArrow(i, i == 0);
    _currentActiveArrowIndex = 0;
    _durationText->SetText(
        TimeManager::GetPreviewTimeString(std::chrono::seconds(_expedition->Duration()), true));
    Listen(_beeManager->OnBeeTaskUpdated, &ExpeditionStartPanel::OnBeeTaskUpdated);
    UpdatePowerBar();
    UpdateStartButton();
    ShowAssignBeesTag();
    if (IsTutorialIncomplete()) _analyticsManager->LogEvent("ExpeditionUIOpened");
}

void ExpeditionStartPanel::FillAvailableBees() {
    _availableBeeContent->DestroyAllChildren();
    _availableBeePortraits.clear();
    // The map takes the collection's key, while taps look portraits up by EntityID, so the two
    // must be the same ID.
    for (const auto& [beeID, bee] : _beeManager->BeesCollection()) {
        if (bee->Job() != BeeData::JOB_ID_EXPLORER) continue;
        BeeExpeditionPortraitDisplay& portrait =
            _beeExpeditionPortraitFactory->Create(*bee, *_assetLoader, BEE_PORTRAIT_SCALE);
        portrait.GetNode().SetParent(*_availableBeeContent);
        portrait.GetNode().SetName("Explorer " + bee->EntityID());
        portrait.ActivateExtraInfoPanel(true);
        portrait.SetAttentionBadgeStatus(false);
        Listen(portrait.OnBeeTapped, &ExpeditionStartPanel::HandleBeeTapped);
        _availableBeePortraits[beeID] = &portrait;
        // A bee already on a task is still listed but can't be picked, so IsAnyBeeFree doesn't
        // count it.
        if (bee->HasTask()) portrait.SetIsInteractable(false, true);
    }
}

void ExpeditionStartPanel::FillCosts() {
    _costHolderContent->DestroyAllChildren();
    for (const ItemAmount& cost : _expeditionCosts) {
        ItemPortraitDisplay& portrait = _itemPortraitFactory->Create(
            cost, COST_PORTRAIT_SCALE, ItemPortraitAmountStyle::AmountOwnedOverAmount, true);
        portrait.GetNode().SetParent(*_costHolderContent);
        portrait.SetTextColour();
        portrait.ChangeItemOpacityIfCannotAfford();
    }
}

std::vector<Node*> ExpeditionStartPanel::Slots() const {
    return _beeContentHolder->Children();
}

bool ExpeditionStartPanel::IsTutorialIncomplete() const {
    return _tutorialManager->IsTutorialActive();
}

// Serves the portraits in the list and the copies in the slots alike. A listed bee that isn't
// assigned yet goes in; a second tap, on either of its portraits, takes it out. Bees on a task are
// ignored.
void ExpeditionStartPanel::HandleBeeTapped(BeeExpeditionPortraitDisplay* portrait) {
    const Bee* bee = portrait ? portrait->GetBee() : nullptr;
    if (!bee || bee->HasTask()) return;
    const std::string& beeID = bee->EntityID();
    const bool isAvailable = _availableBeePortraits.contains(beeID);
    const bool isAssigned = _assignedBeePortraits.contains(beeID);
    if (isAvailable && !isAssigned) {
        // No more than there are slots, and than an expedition takes: the portrait takes back its own look.
        if (_expeditionBees.size() >= std::min<std::size_t>(Slots().size(), Expedition::MAX_BEES)) {
            portrait->SetIsAssigned(false);
            return;
        }
        Assign(*bee);
    } else {
        Unassign(beeID);
    }
    MoveArrow();
    UpdatePowerBar();
    UpdateStartButton();
    if (_expeditionBees.empty()) {
        ShowAssignBeesTag();
    } else {
        HideAssignBeesTag();
    }
}

void ExpeditionStartPanel::Assign(const Bee& bee) {
    const auto slots = Slots();
    // The arrow index still holds the count from before this bee, which is the first free slot:
    // with two bees in slots 0 and 1 it is 2. The subtraction can't wrap, because HandleBeeTapped
    // turns the tap away when there are no slots.
    Node& slot = *slots[std::min<std::size_t>(_currentActiveArrowIndex, slots.size() - 1)];
    BeeExpeditionPortraitDisplay& copy =
        _beeExpeditionPortraitFactory->Create(bee, *_assetLoader, BEE_PORTRAIT_SCALE);
    copy.GetNode().SetParent(slot);
    copy.GetNode().SetName("Assigned " + bee.EntityID());
    copy.ActivateExtraInfoPanel(false);
    copy.SetAttentionBadgeStatus(false);
    Listen(copy.OnBeeTapped, &ExpeditionStartPanel::HandleBeeTapped);
    _assignedBeePortraits[bee.EntityID()] = &copy;
    _expeditionBees.push_back(bee.EntityID());
    _currentBeePower += bee.Power();
    if (IsTutorialIncomplete()) _analyticsManager->LogEvent("ExpeditionBeeAssigned");
}

void ExpeditionStartPanel::Unassign(const std::string& beeID) {
    std::erase(_expeditionBees, beeID);
    _currentBeePower -= _beeManager->GetBee(beeID).Power();
    if (const auto available = _availableBeePortraits.find(beeID);
        available != _availableBeePortraits.end()) {
        if (BeeExpeditionPortraitDisplay* portrait = available->second.Get()) {
            // Both flags are reset, since IsAnyBeeFree counts a portrait only when it is
            // interactable and not assigned.
            portrait->SetIsInteractable(true, false);
            portrait->SetIsAssigned(false);
        }
    }
    const auto assigned = _assignedBeePortraits.find(beeID);
    if (assigned != _assignedBeePortraits.end()) {
        // The handle is copied out first, because erasing the entry invalidates the iterator it is
        // read through.
        Handle<BeeExpeditionPortraitDisplay> copy = assigned->second;
        _assignedBeePortraits.erase(assigned);
        if (copy) {
            // Every later bee moves one slot to the left, so the slots stay packed.
            const auto slots = Slots();
            const auto held = std::ranges::find(slots, copy->GetNode().Parent());
            // With bees A, B, C and D in slots 0 to 3, taking out B moves C to slot 1 and D to
            // slot 2, and leaves slot 3 empty for the arrow. B's copy is destroyed only
            // afterwards, as its parent tells where to start.
            for (auto slot = held; slot != slots.end() && std::next(slot) != slots.end(); ++slot) {
                for (Node* later : (*std::next(slot))->Children()) later->SetParent(**slot);
            }
            copy->GetNode().Destroy();
        }
    }
    if (IsTutorialIncomplete()) _analyticsManager->LogEvent("ExpeditionBeeUnassigned");
}

// An arrow keeps its place over its slot while hidden: only what it holds is switched.
void ExpeditionStartPanel::ShowArrow(int index, bool shown) {
    const auto arrows = _arrowHolder->Children();
    if (index < 0 || index >= static_cast<int>(arrows.size())) return;
    for (Node* picture : arrows[index]->Children()) picture->SetActive(shown);
}

// Lights the arrow over the next free slot. The first bee moves it from 0 to 1. A fifth bee gives
// 5, past LAST_ARROW, so arrow 4 goes dark and the index stays 4; taking one bee out lights it
// again.
void ExpeditionStartPanel::MoveArrow() {
    ShowArrow(_currentActiveArrowIndex, false);
    const int assigned = static_cast<int>(_expeditionBees.size());
    if (assigned <= LAST_ARROW) {
        _currentActiveArrowIndex = assigned;
        ShowArrow(assigned, true);
    }
}

bool ExpeditionStartPanel::IsAnyBeeFree() const {
    return std::ranges::any_of(_availableBeePortraits, [](const auto& entry) {
        const BeeExpeditionPortraitDisplay* portrait = entry.second.Get();
        return portrait && !portrait->IsAssigned() && portrait->IsInteractable();
    });
}

// The costs are checked first, so a shortage of items hides any message about bees. A power total
// of zero counts as nobody assigned, and the label then tells whether there is still someone to
// pick.
void ExpeditionStartPanel::UpdateStartButton() {
    std::string label;
    bool interactable = false;
    if (!_inventory->HasAmount(_expeditionCosts)) {
        label = "Missing Items";
    } else if (_currentBeePower <= 0) {
        label = IsAnyBeeFree() ? "No Bees Assigned" : "No Available Bees";
    } else {
        label = "Send Out";
        interactable = true;
    }
    _startButton->SetInteractable(interactable);
    _startButtonText->SetText(label);
}

void ExpeditionStartPanel::StartActionButtonClicked() {
    // UpdateStartButton makes the button interactable only with the costs covered and some power
    // assigned, so this check stands for both. The button is switched off before the expedition
    // starts, so a second click in the meantime is turned away here.
    if (!_expedition || !_startButton->IsInteractable()) return;
    _hapticFeedbackManager->PlayHapticPatternPreset(HapticPreset::Selection);
    _startButton->SetInteractable(false);
    _expeditionManager->StartExpedition(*_expedition, _expeditionBees);
    ClosePanel();
}

void ExpeditionStartPanel::OnBeeTaskUpdated(const std::string& beeID) {
    // A bee that has just left for a task is greyed out as well as one that is back is freed.
    const auto available = _availableBeePortraits.find(beeID);
    if (available != _availableBeePortraits.end() && available->second && !available->second->IsAssigned()) {
        available->second->SetIsInteractable(!_beeManager->GetBee(beeID).HasTask(), true);
        available->second->UpdatePortraitImage();
    }
    UpdateStartButton();
}

void ExpeditionStartPanel::ShowAssignBeesTag() {
    if (_assignBeesTag->IsActive()) return;
    // Stopping the earlier wait means that one wait runs at a time, and the delay is counted from
    // the latest call.
    _pendingTag.Stop();
    if (!IsAnyBeeFree()) return;
    const float delay =
        _tutorialManager->IsTutorialActive() ? TUTORIAL_TAG_DELAY : ASSIGN_BEES_TAG_SHOW_DELAY;
    _pendingTag = StartRoutine(WaitToShowTag(delay));
}

Routine ExpeditionStartPanel::WaitToShowTag(float seconds) {
    co_await Seconds(seconds);
    Node& tag = *_assignBeesTag;
    // Scaled to nothing before it is switched on, so it doesn't flash at full size. The ring
    // starts pulsing while the tag is still growing.
    tag.SetScale(0);
    tag.SetActive(true);
    Play(ScaleTo(tag, 1, 1.0f, Ease::OutBack));
    _ringPulse = StartRoutine(PulseRing());
}

// Swells from a little large to its size while it shows, then fades, rests and begins again.
Routine ExpeditionStartPanel::PulseRing() {
    Node& ring = *_assignBeesRing;
    ring.SetActive(true);
    // Never ends by itself: HideAssignBeesTag or OnDestroy has to stop it. One round takes 1.4
    // seconds: 1.0 for the scaling, then 0.4 in which the ring fades for 0.2 and stays unseen for
    // 0.2.
    for (;;) {
        ring.SetScale({1.3f, 1.3f});
        ring.SetOpacity(1);
        Play(ScaleTo(ring, 1, 1.0f, Ease::InOutSine));
        co_await Seconds(1.0f);
        Play(FadeTo(ring, 0, 0.2f));
        co_await Seconds(0.4f);
    }
}

void ExpeditionStartPanel::HideAssignBeesTag() {
    if (_pendingTag.IsRunning()) {
        _pendingTag.Stop();
        return;
    }
    if (!_assignBeesTag->IsActive()) return;
    KillTweens(*_assignBeesTag);
    Play(ScaleTo(*_assignBeesTag, 0, 0.3f, Ease::OutQuint).OnComplete(Bind([this] {
        _assignBeesTag->SetActive(false);
    })));
    // The routine is stopped before the ring's tweens are killed, or it could start another on the
    // hidden ring.
    _ringPulse.Stop();
    KillTweens(*_assignBeesRing);
    _assignBeesRing->SetActive(false);
}

void ExpeditionStartPanel::OnSceneAdded(const std::string& sceneName) {
    if (sceneName == GUIDE_TOOLTIP_SCENE) HideAssignBeesTag();
}

void ExpeditionStartPanel::OnSceneRemoved(const std::string& sceneName) {
    if (sceneName == GUIDE_TOOLTIP_SCENE) ShowAssignBeesTag();
}

void ExpeditionStartPanel::OnDestroy() {
    _pendingTag.Stop();
    _ringPulse.Stop();
    ExpeditionPanelViewBase::OnDestroy();
}

}  // namespace Quillmere
