/*
 * Runs the view of a plant: it turns events from bees, the inventory, the timer and the entity
 * into a picture, an action marker, panel texts and an animation. Most events only mark the marker
 * as dirty, and LateUpdate refreshes it once. A tap either hurries a running timer or opens the
 * status panel. Animations go through one pair of handles, a delayed call and the sequence it
 * starts, so a new one replaces the old. Init must come before Start, which creates the timer text
 * and the marker that later calls test for.
 */
#include "garden/plants/view/PlantView.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/items/MonetizationManager.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeActionsDurations.h"
#include "garden/bees/BeeManager.h"
#include "garden/grid/GardenManager.h"
#include "garden/plants/Plant.h"
#include "shell/assets/AssetLoader.h"
#include "shell/audio/AudioController.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

// Only pointers are kept, so the services have to outlive the view.
void PlantView::Init(PlantTimerText::Factory& plantTimerTextFactory,
                     EntityActionMarker::Factory& entityActionMarkerFactory, BeeManager& beeManager,
                     Inventory& inventory, AnalyticsManager& analyticsManager,
                     MilestoneManager& milestoneManager, ModalDialogManager& modalDialogManager,
                     AudioController& audioController, BeeViewManager& beeViewManager,
                     const BeeActionsDurations& beeActionsDurations, TutorialManager& tutorialManager) {
    _plantTimerTextFactory = &plantTimerTextFactory;
    _entityActionMarkerFactory = &entityActionMarkerFactory;
    _beeManager = &beeManager;
    _inventory = &inventory;
    _analyticsManager = &analyticsManager;
    _milestoneManager = &milestoneManager;
    _modalDialogManager = &modalDialogManager;
    _audioController = &audioController;
    _beeViewManager = &beeViewManager;
    _beeActionsDurations = &beeActionsDurations;
    _tutorialManager = &tutorialManager;
}

void PlantView::ReadFields(Fields& fields) {
    EntityView::ReadFields(fields);
    fields.Require("plantImage", _plantImage);
    fields.Require("dirtImage", _dirtImage);
    fields.Require("dirtMoundSprite", _dirtMoundSprite);
    fields.Require("grassMoundSprite", _grassMoundSprite);
    // Unlike the fields above, the effect is optional; OnInteractionStarted tests it for null.
    fields.Read("interactionEffect", _interactionEffect);
}

Plant* PlantView::PlantEntity() const {
    // Gives null both for a missing entity and for one that is not a Plant, so callers have to
    // test the result.
    return dynamic_cast<Plant*>(_entity.get());
}

double PlantView::TimerSecondsRemaining() const {
    const ProgressableEntity* entity = Entity();
    // Stage 1 answers 0 even when there is a timer, so the countdown shows time for the other
    // stages only.
    if (!entity || !entity->Timer() || entity->CurrentStageIndex() == 1) return 0;
    return entity->Timer()->SecondsRemaining();
}

void PlantView::Start() {
    GridEntityView::Start();
    // Dereferenced without a test, so the entity must be set before Start.
    ProgressableEntity& entity = *Entity();
    // The marker and the open panel's button both say whether a gardener is free.
    Listen(_beeManager->OnBeeTaskUpdated, [this](const std::string&) {
        _entityActionMarkerIsDirty = true;
        UpdateStatusPanelTexts();
    });
    Listen(_inventory->OnItemChanged,
           [this](const std::string&, const std::string&, int, int) { _entityActionMarkerIsDirty = true; });
    Listen(entity.OnStageCompleted, [this] { OnStageCompleted(); });
    Listen(entity.OnRewardsCollected, [this] { OnRewardsCollected(); });
    Listen(entity.OnInteractionStarted, &PlantView::OnInteractionStarted);
    // Opening the panel stops the plant's animation.
    Listen(OnStatusPanelCreated, [this] { KillAnimation(); });

    _plantTimerText = Handle<PlantTimerText>(&_plantTimerTextFactory->Create());
    // The timer text has a life of its own, so it asks through a Handle; once the view is gone it
    // reads 0 instead of touching a dead object.
    _plantTimerText->Setup(
        GetNode(), {0, -0.1f},
        [view = Handle<PlantView>(this)] { return view ? view->TimerSecondsRemaining() : 0.0; }, {},
        Bind(&PlantView::HurryTimer));
    _plantTimerText->ShowTimer(true);
    _entityActionMarker = Handle<EntityActionMarker>(&_entityActionMarkerFactory->Create(*this, GetNode()));

    // A bee may already have this plant as its task when the view starts, so it is looked up here
    // instead of waiting for the next update. The search stops at the first match.
    for (const auto& [id, bee] : _beeManager->BeesCollection()) {
        if (bee->CurrentTask() == entity.EntityID()) {
            _currentBeeInteracting = bee->EntityID();
            _isAnimationResuming = true;
            break;
        }
    }
    // The earlier listener on this event refreshes marker and panel; this one follows the bee
    // itself and decides on the animation.
    Listen(_beeManager->OnBeeTaskUpdated, &PlantView::CheckIfPlantAnimationShouldChange);
    _gameCore->AddLoadListener(Bind(&PlantView::LateStart));
}

void PlantView::LateStart() {
    StartRoutine(LateStartRoutine());
}

// Waits one more frame after loading before the first animation, picture and marker are worked
// out.
Routine PlantView::LateStartRoutine() {
    co_await NextFrame();
    ChangePlantAnimation();
    UpdatePlantSprite();
    UpdateEntityActionMarker();
}

void PlantView::Update(float) {
    ProgressableEntity* entity = Entity();
    // The timer's appearance is noticed by polling. The flag ensures one subscription per timer;
    // OnTimerComplete clears it so that the next timer is noticed too.
    if (entity && entity->Timer() && !_timerStarted) {
        _timerStarted = true;
        _timerCompletion = entity->OnInteractionCompleted.Subscribe(Bind(&PlantView::OnTimerComplete));
        _entityActionMarkerIsDirty = true;
    }
}

void PlantView::LateUpdate(float) {
    // The flag is cleared as it is read, so three inventory changes in one frame cost one refresh,
    // and a change marked during the refresh waits for the next frame.
    if (std::exchange(_entityActionMarkerIsDirty, false)) UpdateEntityActionMarker();
}

void PlantView::OnTimerComplete() {
    // Cleared before the marker is refreshed, because UpdateEntityActionMarker hides the marker
    // while this flag is set.
    _timerStarted = false;
    _timerCompletion = {};
    UpdateEntityActionMarker();
}

void PlantView::OnRewardsCollected() {
    UpdatePlantSprite();
    _entityActionMarkerIsDirty = true;
    _audioController->FireAndForget("event:/SFX/CollectRewards");
}

void PlantView::OnInteractionStarted() {
    if (_interactionEffect) Instantiate(*_interactionEffect, GetNode());
    // Indexed by stage: 0 logs FlowerNurtured, 1 FlowerHarvested and 2 FlowerCleared. The test
    // below keeps other stages from reading outside the array.
    static constexpr const char* EVENTS[] = {"FlowerNurtured", "FlowerHarvested", "FlowerCleared"};
    const int stage = Entity()->CurrentStageIndex();
    if (stage >= 0 && stage <= 2)
        _analyticsManager->LogEvent(EVENTS[stage], {{"ItemID", Entity()->ItemID()}});
}

// A complete plant ignores taps. With a timer running, a player of level 4 or more can hurry it,
// except in stage 1: at no cost it happens at once, otherwise a dialog asks first. In the
// remaining timer cases the tap only refreshes the marker. Without a timer the tap goes on to the
// base class, which may open the panel.
void PlantView::HandleTap() {
    ProgressableEntity* entity = Entity();
    if (!entity || entity->IsComplete()) return;
    if (entity->Timer()) {
        if (_milestoneManager->PlayerLevel() >= 4 && entity->CurrentStageIndex() != 1) {
            if (MonetizationManager::GetHCHurryCostForSeconds(TimerSecondsRemaining()) <= 0) {
                HurryTimer();
            } else {
                TryDisplayHurryConfirm();
            }
            return;
        }
        _entityActionMarkerIsDirty = true;
        return;
    }
    _audioController->FireAndForget("event:/SFX/Interact_Plant");
    // Emptied first, so that a handle found set afterwards belongs to a panel opened by this tap
    // and not to an earlier one.
    _statusUIPanel = {};
    ProgressableEntityView::HandleTap();
    if (_statusUIPanel) {
        SetupStatusPanel();
        _entityActionMarkerIsDirty = true;
    }
}

void PlantView::SetupStatusPanel() {
    // False means there is no panel, no entity or a stage without texts, and then nothing is
    // reported.
    if (!UpdateStatusPanelTexts()) return;

    // The tutorial's first nurture and first harvest want to know that the player found the panel: once for
    // each panel opened, however often its texts are redone.
    const Tutorial* tutorial = _tutorialManager->MainTutorial();
    if (tutorial && !tutorial->IsComplete()) {
        const std::string& title = tutorial->CurrentStep()->TitleText;
        if (title == TutorialManager::TUTORIAL_STEP_START_NURTURE ||
            title == TutorialManager::TUTORIAL_STEP_START_HARVEST)
            _analyticsManager->LogEvent("EntityStatusPanelDisplayed");
    }
}

// Picks the button text from the stage, then lets a lack of free bees override it: in stage 0 with
// the cost met the text is Nurture, but with no gardener free it becomes No Free Bee. Returns true
// only when the panel was given a text for stages 0 to 2. It is safe to repeat, as it logs
// nothing.
bool PlantView::UpdateStatusPanelTexts() {
    EntityStatusPanel* panel = _statusUIPanel.Get();
    const ProgressableEntity* entity = Entity();
    if (!panel || !entity) return false;
    std::string text;
    switch (entity->CurrentStageIndex()) {
        case 0:
            panel->SetShowProgressBar(true);
            if (entity->HasInteractCost()) {
                text = "Nurture";
            } else {
                text = entity->GetFirstCostItemID() == "ITEM_ENERGY" ? "Need Energy" : "Need Item";
            }
            break;
        case 1:
            panel->RemoveTimerDisplay();
            text = entity->HasInteractCost() ? "Collect" : "Need Energy";
            break;
        case 2:
            panel->SetShowProgressBar(false);
            text = "Gather";
            break;
        default: panel->ChangeButtonText(""); return false;
    }
    if (!_beeManager->IfAnyGardenerBeeIsAvailable()) text = "No Free Bee";
    panel->ActiveBeeSideDisplay(true);
    panel->ChangeButtonText(std::move(text));
    return true;
}

void PlantView::TryDisplayHurryConfirm() {
    // This price is for display. HurryTimer works it out again when the player answers, since the
    // timer keeps running while the dialog is open.
    const int cost = MonetizationManager::GetHCHurryCostForSeconds(TimerSecondsRemaining());
    const bool canAfford = _inventory->HasAmount("ITEM_HC", cost);
    const DataStore::BasicDataDetails currency = _dataStore->GetBasicDataDetailsForID("ITEM_HC");
    ModalDialog dialog;
    dialog.TitleKey = "Hurry Time";
    dialog.BodyKey =
        fmt::format("Instantly skip timer for {} {}?", cost, cost > 1 ? currency.Plural : currency.Name);
    dialog.Buttons = {{canAfford ? "Yes" : "Need Zav Urode", canAfford}, {"No", true}};
    dialog.ImagePath = "Assets/Sprites/UI/HUD/General/HurryTime.png";
    dialog.Callback = [hurry = Bind(&PlantView::HurryTimer)](bool result) {
        if (result) hurry();
    };
    _modalDialogManager->EnqueueDialog(std::move(dialog));
}

// Reached from a tap, from the dialog and from the timer text, possibly long after the offer was
// made, so timer and balance are tested again here. A missing timer or too small a balance ends it
// without any change.
void PlantView::HurryTimer() {
    ProgressableEntity* entity = Entity();
    if (!entity || !entity->Timer()) return;
    // Taken before the timer is hurried, because the price depends on the seconds still left.
    const int cost = MonetizationManager::GetHCHurryCostForSeconds(entity->Timer()->SecondsRemaining());
    if (!_inventory->HasAmount("ITEM_HC", cost)) return;
    entity->Timer()->HurryTimerFully();
    // A free hurry takes nothing from the inventory and logs no spending, but still plays the
    // sound.
    if (cost > 0) {
        _inventory->RemoveAmount("ITEM_HC", cost);
        AnalyticsExtensions::LogEventHCSink(*_analyticsManager, cost, "HurryPlant");
    }
    _audioController->FireAndForget("event:/SFX/Hurrytimer");
}

void PlantView::ShowTimer(bool show) {
    if (_plantTimerText) _plantTimerText->ShowTimer(show);
}

void PlantView::UpdatePlantSprite() {
    ProgressableEntity* entity = Entity();
    if (!entity || entity->IsComplete()) return;
    // The stage index is cast straight to GrowStage, so the order of that enum has to match the
    // stage numbers. The marker is moved only in the callback, because its height depends on the
    // new picture.
    _assetLoader->LoadFlowerSpriteAsync(entity->ItemID(), static_cast<GrowStage>(entity->CurrentStageIndex()),
                                        entity->CurrentStageProgressIndex(),
                                        Bind([this](const Sprite* sprite) {
                                            _plantImage->SetSprite(sprite);
                                            UpdateEntityActionMarkerPosition();
                                        }));
}

void PlantView::SetEntityUIActive(bool active) {
    if (active) {
        UpdateEntityActionMarker();
        if (_plantTimerText) {
            _plantTimerText->ShowTimer(true);
            _plantTimerText->ShowHurryIcons(true);
            _plantTimerText->Setup(
                GetNode(), {0, -0.1f},
                [view = Handle<PlantView>(this)] { return view ? view->TimerSecondsRemaining() : 0.0; }, {},
                Bind(&PlantView::HurryTimer));
        }
        _dirtImage->SetEnabled(true);
        // UpdateEntityActionMarker returns early when there is no marker and leaves the label as
        // it was; this line then turns the label off.
        SetInWorldProgressLabelActive(_entityActionMarker && _entityActionMarker->MarkerDisplayed());
    } else {
        if (_entityActionMarker) _entityActionMarker->SetEntitySelected(false);
        if (_plantTimerText) {
            _plantTimerText->ShowTimer(false);
            _plantTimerText->ShowHurryIcons(false);
        }
        _dirtImage->SetEnabled(false);
        SetInWorldProgressLabelActive(false);
    }
}

// Checks go from strongest to weakest: a running timer or a complete plant hides the marker, a
// waiting reward shows Collect, and only then is an action offered. In stage 1 with no reward
// waiting, a met cost and a free gardener show Harvest; with no gardener free the marker is
// hidden. Stage 2 offers no action, only its reward.
void PlantView::UpdateEntityActionMarker() {
    ProgressableEntity* entity = Entity();
    if (!_entityActionMarker || !entity) return;
    EntityActionMarker& marker = *_entityActionMarker;
    using Type = EntityActionMarker::ActionMarkerType;
    using Icon = EntityActionMarker::ActionMarkerIcons;
    if (_timerStarted || entity->IsComplete()) {
        marker.HideMarker();
    } else {
        UpdateEntityActionMarkerPosition();
        const bool canStart = entity->HasInteractCost() && _beeManager->IfAnyGardenerBeeIsAvailable();
        switch (entity->CurrentStageIndex()) {
            case 2:
                if (entity->IsAwaitingRewardCollection()) {
                    marker.SetupMarker(Type::Collect, Icon::Collect, entity->GetCompletionRewardItemID());
                } else {
                    marker.HideMarker();
                }
                break;
            case 1:
                if (entity->IsAwaitingRewardCollection()) {
                    marker.SetupMarker(Type::Collect, Icon::Collect, entity->GetInteractionRewardItemID());
                } else if (canStart) {
                    marker.SetupMarker(Type::DoAction, Icon::Harvest, "");
                } else {
                    marker.HideMarker();
                }
                break;
            case 0:
                if (entity->IsAwaitingRewardCollection()) {
                    marker.SetupMarker(Type::Collect, Icon::Collect, entity->GetInteractionRewardItemID());
                } else if (canStart && !_gardenManager->PlayerCanAffordAnyFlowerHarvest()) {
                    // Nurturing is suggested only while the player cannot afford any flower
                    // harvest, so the two hints do not compete.
                    marker.SetupMarker(Type::DoAction, Icon::Nurture, "");
                } else {
                    marker.HideMarker();
                }
                break;
            default: break;
        }
    }
    // The progress label follows the marker, whichever branch was taken.
    SetInWorldProgressLabelActive(marker.MarkerDisplayed());
}

void PlantView::UpdateEntityActionMarkerPosition() {
    if (!_entityActionMarker || !_plantImage) return;
    const Sprite* sprite = _plantImage->GetSprite();
    if (!sprite) return;
    // The picture's own height: a flower that is still growing in is given the place it will stand at.
    const float height = sprite->size.y / sprite->pixelsPerUnit;
    // A picture 2 units high with its pivot at 0.5 puts the marker at (2 - 1) * 0.95 + 0.25 = 1.2
    // above the plant's origin.
    const float marker = (height - sprite->pivot.y * height) * 0.95f + 0.25f;
    _entityActionMarker->GetNode().SetLocalPosition({0, marker});
}

// Two cases matter: the bee known to work here now has no task, so its animation ends and swaying
// is considered; or the reported bee has this plant as its task, so it is remembered and the
// animation chosen anew. Unknown bee IDs are ignored.
void PlantView::CheckIfPlantAnimationShouldChange(const std::string& beeID) {
    const auto found = _beeManager->BeesCollection().find(beeID);
    if (found == _beeManager->BeesCollection().end() || !Entity()) return;
    const Bee& bee = *found->second;
    if (_currentBeeInteracting == beeID && !bee.HasTask()) {
        _currentBeeInteracting.reset();
        _isAnimationResuming = false;
        KillAnimation();
        CheckIfPlantShouldIdleSway();
    } else if (bee.CurrentTask() == Entity()->EntityID()) {
        _currentBeeInteracting = beeID;
        ChangePlantAnimation();
    }
}

// The overridable way to stop. Code here that only replaces the body animation calls KillSequence
// directly, so a subclass's extra clean-up does not run then.
void PlantView::KillAnimation() {
    KillSequence();
}

void PlantView::KillSequence() {
    _activeEntityAnimation.Kill();
    _activeEntityAnimation = {};
    // During the delay only this call exists, and it would still start its sequence if the
    // sequence handle alone were killed.
    _activeDelayedCall.Kill();
    _activeDelayedCall = {};
}

// Ends whatever is playing or waiting, then runs build after the delay. The builders below store
// their sequence in _activeEntityAnimation, where KillSequence finds it.
void PlantView::StartAfter(float delay, std::function<void()> build) {
    KillSequence();
    _activeDelayedCall = Play(DelayedCall(delay, std::move(build)));
}

// Width and height change in opposite directions, like a soft body. A round takes 0.25 + 0.5 +
// 0.25 = 1 second and ends at normal size, so the loop joins up.
void PlantView::PlantHarvestBounceAnimation(Node& target) {
    StartAfter(_beeActionsDurations->HarvestAnimationsDelay(), [this, &target] {
        _activeEntityAnimation = Play(Sequence()
                                          .Append(ScaleTo(target, {1.04f, 0.96f}, 0.25f, Ease::OutSine))
                                          .Append(ScaleTo(target, {0.96f, 1.04f}, 0.5f, Ease::InOutSine))
                                          .Append(ScaleTo(target, {1.0f, 1.0f}, 0.25f, Ease::InSine))
                                          .Loop());
    });
}

// One round takes 0.9 + 0.8 + 0.9 = 2.6 seconds: swell, shake while swollen, settle.
void PlantView::PlantNurtureMassageAnimation(Node& target) {
    StartAfter(_beeActionsDurations->NurtureAnimationsDelay(), [this, &target] {
        _activeEntityAnimation = Play(Sequence()
                                          .Append(ScaleTo(target, 1.09f, 0.9f, Ease::OutSine))
                                          .Append(ShakeScale(target, 0.1f, 0.8f, 2))
                                          .Append(ScaleTo(target, 1.0f, 0.9f, Ease::InSine))
                                          .SetEase(Ease::InOutSine)
                                          .Loop());
    });
}

// Shares the nurture delay; one round of stretching and settling lasts 1.5 seconds.
void PlantView::PlantClearingAnimaton(Node& target) {
    StartAfter(_beeActionsDurations->NurtureAnimationsDelay(), [this, &target] {
        _activeEntityAnimation = Play(Sequence()
                                          .Append(ScaleTo(target, {0.92f, 1.16f}, 1.0f, Ease::InOutSine))
                                          .Append(ScaleTo(target, {1.0f, 1.0f}, 0.5f, Ease::InOutSine))
                                          .Loop());
    });
}

void PlantView::FlowerIdleSwayAnimation(Node& target) {
    // The random start of up to 3 seconds keeps plants from swaying in unison. A round lasts 8
    // seconds and ends upright.
    StartAfter(GetEngine().EffectsRandom().Between(0, 3), [this, &target] {
        _activeEntityAnimation = Play(Sequence()
                                          .Append(RotateTo(target, 3, 2.0f, Ease::OutSine))
                                          .Append(RotateTo(target, -3, 4.0f, Ease::InOutSine))
                                          .Append(RotateTo(target, 0, 2.0f, Ease::InSine))
                                          .Loop());
    });
}

TweenHandle PlantView::FlowerDiscoveredPreAnimation(Node& target) {
    KillSequence();
    Sequence wobble;
    // The swings keep their 4 degrees but get faster. With n = 8 the step is 0.1 and a swing takes
    // 0.1 + 0.2 + 0.1 = 0.4 seconds; with n = 1 it takes 0.05. The eight together last 1.8
    // seconds.
    for (int n = 8; n >= 1; --n) {
        const float step = n * 0.0125f;
        wobble.Append(RotateTo(target, 4, step, Ease::OutSine))
            .Append(RotateTo(target, -4, 2 * step, Ease::InOutSine))
            .Append(RotateTo(target, 0, step, Ease::InSine));
    }
    return _activeEntityAnimation = Play(std::move(wobble));
}

// Plays once, for 0.95 seconds: 0.35 of shaking, then 0.6 of stretching. The first, instant
// rotation removes any tilt left by an interrupted sway. The fade starts with the stretch and
// lasts 0.4, so the picture is invisible before the stretch ends, and nothing here restores its
// scale or opacity.
TweenHandle PlantView::PlantFinalClearingAnimaton(Node& target) {
    KillSequence();
    return _activeEntityAnimation = Play(Sequence()
                                             .Append(RotateTo(target, 0, 0.0f))
                                             .Append(RotateTo(target, 6, 0.1f, Ease::OutSine))
                                             .Append(RotateTo(target, -6, 0.1f, Ease::InOutSine))
                                             .Append(RotateTo(target, 10, 0.15f, Ease::OutSine))
                                             .Append(ScaleTo(target, {0.65f, 1.7f}, 0.6f, Ease::InSine))
                                             .Join(RotateTo(target, 0, 0.15f, Ease::OutSine))
                                             .Join(FadeTo(*_plantImage, 0, 0.4f, Ease::InQuint)));
}

void PlantView::OnDestroy() {
    // The timer text was created without this node as a parent, so it is destroyed explicitly; the
    // test covers a view destroyed before Start made one.
    if (_plantTimerText) _plantTimerText->GetNode().Destroy();
    KillSequence();
}

}  // namespace Quillmere
