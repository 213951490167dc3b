/*
 * Shows one planted flower: its picture and mound, its idle and working motions, and the sequence
 * for a first discovery. SetCreationData supplies the entity, Start sets up the display, and from
 * then on the entity's stage index and timer decide what is drawn and played. When nurturing ends
 * the kind is marked as discovered; the discovery event raises _flowerDiscoveredAnimationPlaying,
 * which holds back OnRewardsCollected until DiscoverySequence calls it. The motions share
 * _rendererPivot, so ChangePlantAnimation stops the old one before it picks the next.
 */
#include "garden/plants/view/FlowerView.h"

#include "core/lifecycle/GameCore.h"
#include "engine/animation/Skeleton.h"
#include "engine/input/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "garden/bees/Bee.h"
#include "garden/bees/BeeActionsDurations.h"
#include "garden/bees/view/BeeView.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/GardenManager.h"
#include "garden/grid/view/GridView.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/CameraInputHandler.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/SceneLoader.h"
#include "story/tutorial/TutorialManager.h"

namespace Quillmere {

void FlowerView::Init(InWorldProgressLabel::Factory& inWorldProgressLabelFactory, SceneLoader& sceneLoader,
                      InputBlocker::Factory& inputBlockerFactory,
                      NewFlowerDiscoveredPanel::Factory& flowerDiscoveredFactory) {
    _inWorldProgressLabelFactory = &inWorldProgressLabelFactory;
    _flowerDiscoveredFactory = &flowerDiscoveredFactory;
    _sceneLoader = &sceneLoader;
    _inputBlockerFactory = &inputBlockerFactory;
}

// Has to come before Start, which uses both the entity and _isNew.
void FlowerView::SetCreationData(const CreationData& creationData) {
    _flowerEntity = creationData.Entity;
    _isNew = creationData.IsNew;
    Setup(_flowerEntity);
}

void FlowerView::ReadFields(Fields& fields) {
    PlantView::ReadFields(fields);
    fields.Require("rendererPivot", _rendererPivot);
    fields.Require("tapArea", _tapArea);
    fields.Require("reactionAnimations", _reactionAnimations);
    // These three may be missing from the template, so their users test them first; the fields
    // above are used unchecked.
    fields.Read("seedGrowthEffect", _seedGrowthEffect);
    fields.Read("undiscoveredEffect", _undiscoveredEffect);
    fields.Read("rayEffect", _rayEffect);
}

void FlowerView::Start() {
    // Clears the picture so that none shows before the stage's own sprite has loaded.
    _plantImage->SetSprite(nullptr);
    PlantView::Start();
    // self is a parameter, not a capture: the lambda object dies with this statement while the
    // coroutine goes on, and only parameters are copied into its frame.
    StartRoutine([](FlowerView* self) -> Routine {
        co_await NextFrame();
        self->UpdatePlantSprite();
    }(this));
    _inWorldProgressLabel =
        Handle<InWorldProgressLabel>(&_inWorldProgressLabelFactory->Create(*this, _flowerEntity, GetNode()));
    // A new flower gets its undiscovered effects from GrowIn, timed with the growth; one already
    // standing gets them at once.
    if (_isNew) {
        GrowIn();
    } else if (!_flowerEntity->IsDiscovered()) {
        PlayUndiscoveredEffects();
    }
    _reactionAnimations->SetSkin("");
    _reactionAnimations->SetAlpha(0);
    Listen(_gardenManager->OnFlowerDiscovered, &FlowerView::OnFlowerDiscovered);
}

// The mound grows to 0.5 in the first 0.2 seconds; the plant rises from 0.15 to 0.65 and widens
// from 0.35 to 0.75. The mound's end scale equals the resting scale that UpdatePlantSprite gives
// stage 0, so the two must change together.
void FlowerView::GrowIn() {
    _dirtImage->GetNode().SetScale(0);
    _plantImage->GetNode().SetScale({0.15f, 0});
    Sequence grow;
    grow.Append(ScaleTo(_dirtImage->GetNode(), 0.5f, 0.2f))
        .Insert(0.15f, ScaleYTo(_plantImage->GetNode(), 1, 0.5f, Ease::OutBack))
        .CallAt(0.35f, Bind([this] {
                    if (_seedGrowthEffect)
                        Instantiate(*_seedGrowthEffect, GetNode()).SetLocalPosition({0, 0.2f});
                }))
        .Insert(0.35f, ScaleXTo(_plantImage->GetNode(), 1, 0.4f, Ease::OutBack));
    if (!_flowerEntity->IsDiscovered()) grow.CallAt(0.25f, Bind(&FlowerView::PlayUndiscoveredEffects));
    Play(std::move(grow));
}

void FlowerView::PlayUndiscoveredEffects() {
    if (!_rayEffect || _rayParticleEffect) return;
    Node& ray = Instantiate(*_rayEffect, GetNode());
    ray.SetLocalPosition({0, 0.11f});
    _rayParticleEffect = Handle<Node>(&ray);
    auto sparkle = Bind([this] {
        if (_undiscoveredEffect && !_undiscoveredParticleEffect) {
            _undiscoveredParticleEffect = Handle<Node>(&Instantiate(*_undiscoveredEffect, GetNode()));
        }
    });
    if (!_isNew) {
        sparkle();
        return;
    }
    ray.SetScale({0.05f, 0});
    Play(Sequence()
             .Append(ScaleYTo(ray, 1, 0.1f, Ease::InSine))
             .Call(sparkle)
             .Append(ScaleXTo(ray, 1, 0.15f, Ease::InSine)));
}

// The handles are emptied so that a second call finds nothing to destroy: both UpdatePlantSprite
// and OnFlowerDiscovered come here.
void FlowerView::CleanupUndiscoveredEffects() {
    if (_undiscoveredParticleEffect) _undiscoveredParticleEffect->Destroy();
    if (_rayParticleEffect) _rayParticleEffect->Destroy();
    _undiscoveredParticleEffect = {};
    _rayParticleEffect = {};
}

void FlowerView::UpdatePlantSprite() {
    if (_flowerEntity->IsComplete()) return;
    const int stage = std::min(_flowerEntity->CurrentStageIndex(), 2);
    // Once _growStage is Harvesting, stage 1 keeps its picture from harvest to harvest. Stage 0
    // loads anew with its progress index, and stage 2 loads because Harvesting is 1.
    const bool isKept =
        _growStage && (static_cast<int>(*_growStage) == stage || static_cast<int>(*_growStage) == 2);
    if (!isKept) {
        _assetLoader->LoadFlowerSpriteAsync(_flowerEntity->ItemID(), static_cast<GrowStage>(stage),
                                            _flowerEntity->CurrentStageProgressIndex(),
                                            Bind([this](const Sprite* sprite) {
                                                // The sprite arrives later and may differ in size,
                                                // so marker and tap area are fitted again here.
                                                _plantImage->SetSprite(sprite);
                                                UpdateEntityActionMarkerPosition();
                                                FitTapAreaToPicture();
                                            }));
    }
    switch (stage) {
        case 0:
            _dirtImage->SetSprite(_dirtMoundSprite);
            _restingDirtScale = 0.5f;
            // A new flower's mound is left to GrowIn's tween, but its resting scale is noted for
            // the tap area.
            if (!_isNew) _dirtImage->GetNode().SetScale(_restingDirtScale);
            break;
        case 1:
            CleanupUndiscoveredEffects();
            _dirtImage->SetSprite(_dirtMoundSprite);
            _restingDirtScale = 1;
            _dirtImage->GetNode().SetScale(_restingDirtScale);
            // Set after isKept was worked out, so the first visit to stage 1 still loads its
            // sprite.
            _growStage = Flower::FlowerStage::Harvesting;
            break;
        default:
            _dirtImage->SetSprite(_grassMoundSprite);
            _restingDirtScale = 0.6f;
            _dirtImage->GetNode().SetScale(_restingDirtScale);
            break;
    }
    FitTapAreaToPicture();
}

// The picture and its mound as they stand at rest, whatever sway or squash plays on them now: a flower that
// grows in or bows still answers where it will stand.
void FlowerView::FitTapAreaToPicture() {
    std::optional<Rect> area;
    // Widens the area to enclose one more sprite. A mound from (-1, -0.5) to (1, 0.5) at scale 0.5
    // gives (-0.5, -0.25) to (0.5, 0.25); with a picture from (-0.4, 0) to (0.4, 1.2) the area
    // becomes (-0.5, -0.25) to (0.5, 1.2).
    const auto include = [&area](const Sprite* sprite, glm::vec2 at, float scale) {
        if (!sprite) return;
        const Rect rect = sprite->WorldRect();
        const Rect part{at + rect.min * scale, at + rect.max * scale};
        area = area ? Rect{glm::min(area->min, part.min), glm::max(area->max, part.max)} : part;
    };
    include(_plantImage->GetSprite(),
            _rendererPivot->LocalPosition() + _plantImage->GetNode().LocalPosition(), 1);
    include(_dirtImage->GetSprite(), _dirtImage->GetNode().LocalPosition(), _restingDirtScale);
    // With neither sprite set, the tap area stays as it was.
    if (!area) return;
    _tapArea->SetSize(area->Size());
    _tapArea->SetOffset(area->Centre());
}

void FlowerView::PlayReactionAnimation(const std::string& skinName, const std::string& animationName,
                                       bool isLooping) {
    // A fade begun by KillAnimation would otherwise go on and hide the new clip.
    _reactionFade.Kill();
    if (_canShowEffects) _reactionAnimations->SetAlpha(1);
    _reactionAnimations->SetSkin(skinName);
    _reactionAnimations->Play(animationName, isLooping);
}

// The strings are copied into the call, which runs after the caller has returned. A later delayed
// reaction replaces one still waiting.
void FlowerView::PlayReactionAnimationAfterDelay(std::string skinName, std::string animationName,
                                                 bool isLooping, float delayToStart) {
    if (delayToStart <= 0) {
        PlayReactionAnimation(skinName, animationName, isLooping);
        return;
    }
    _activeDelayedAnimationCall.Kill();
    _activeDelayedAnimationCall = Play(DelayedCall(delayToStart, [this, skinName, animationName, isLooping] {
        PlayReactionAnimation(skinName, animationName, isLooping);
    }));
}

// Also drops a reaction still waiting for its delay, then fades the overlay out over 0.5 seconds.
// The fade's handle is kept so that the next reaction can stop it.
void FlowerView::KillAnimation() {
    PlantView::KillAnimation();
    _activeDelayedAnimationCall.Kill();
    _activeDelayedAnimationCall = {};
    _reactionFade.Kill();
    _reactionFade = Play(FadeTo(*_reactionAnimations, 0, 0.5f));
    _reactionAnimations->Clear(0.7f);
    // Eased back beside whatever else moves the pivot: a collection's pop still has its sound and picture
    // to give.
    Play(ScaleTo(*_rendererPivot, 1, AtSpeed(0.1f)));
    Play(RotateTo(*_rendererPivot, 0, 0.1f));
}

void FlowerView::CheckIfPlantShouldIdleSway() {
    // A running timer has a motion of its own, and an active entity animation would compete with
    // the sway.
    if (_canShowEffects && !_activeEntityAnimation.IsActive() && !_flowerEntity->Timer()) {
        FlowerIdleSwayAnimation(*_rendererPivot);
    }
}

// Stops what plays, then chooses by timer and stage: no timer means idle sway, otherwise stage 1
// shows harvesting, 0 nurturing and later ones clearing. _isAnimationResuming drops the delay, so
// that a resumed reaction starts at once.
void FlowerView::ChangePlantAnimation() {
    KillAnimation();
    if (!_flowerEntity->Timer()) {
        CheckIfPlantShouldIdleSway();
        return;
    }
    const int stage = _flowerEntity->CurrentStageIndex();
    if (stage == 1) {
        PlayReactionAnimationAfterDelay(
            "HarvestPollen", "Harvesting_Pollen", true,
            _isAnimationResuming ? 0 : _beeActionsDurations->HarvestAnimationsDelay());
        if (_canShowEffects) PlantHarvestBounceAnimation(*_rendererPivot);
    } else if (stage == 0) {
        const float delay = _isAnimationResuming ? 0 : _beeActionsDurations->NurtureAnimationsDelay();
        // The nurturing reaction depends on the bee whose current task is this entity. Its action
        // is matched by substring, and one with neither Sing nor Massage starts nothing. If
        // several bees match, the last one's reaction stays.
        for (const auto& [beeID, beeView] : _beeViewManager->AllBeeViews()) {
            if (!beeView || beeView->BeeModel().CurrentTask() != _flowerEntity->EntityID() ||
                !beeView->CurrentPerformAction) {
                continue;
            }
            const std::string& action = *beeView->CurrentPerformAction;
            if (action.find("Sing") != std::string::npos) {
                PlayReactionAnimationAfterDelay("Sing", "Nurturing_Sing", true, delay);
            } else if (action.find("Massage") != std::string::npos) {
                PlayReactionAnimationAfterDelay("Massage", "Nurturing_Massage", true, delay);
            } else {
                continue;
            }
            if (_canShowEffects) PlantNurtureMassageAnimation(*_rendererPivot);
        }
    } else {
        PlayReactionAnimationAfterDelay(
            "Dirt", "Clearing_Dirt", true,
            _isAnimationResuming ? 0 : _beeActionsDurations->NurtureAnimationsDelay());
        if (_canShowEffects) PlantClearingAnimaton(*_rendererPivot);
    }
}

void FlowerView::CheckIfRestartIdleAnimation() {
    StartRoutine(RestartIdleNextFrame());
}

// Looks only after a frame has passed, so a timer or animation started meanwhile keeps the sway
// from starting.
Routine FlowerView::RestartIdleNextFrame() {
    co_await NextFrame();
    if (!_flowerEntity->Timer() && !_activeEntityAnimation.IsActive()) CheckIfPlantShouldIdleSway();
}

void FlowerView::SetEffectsVisibility(bool newIsVisible) {
    // Set first, because ChangePlantAnimation reads it.
    _canShowEffects = newIsVisible;
    if (newIsVisible) {
        if (_reactionAnimations->CurrentClip()) _reactionAnimations->SetAlpha(1);
        ChangePlantAnimation();
        return;
    }
    // Hiding also drops the waiting reaction and resets the pivot, since a stopped tween leaves it
    // wherever it was. Showing again starts afresh from the entity's state.
    _reactionAnimations->SetAlpha(0);
    _activeDelayedAnimationCall.Kill();
    _activeDelayedAnimationCall = {};
    KillSequence();
    _rendererPivot->SetRotation(0);
    _rendererPivot->SetScale(1);
}

void FlowerView::SetInWorldProgressLabelActive(bool active) {
    if (_inWorldProgressLabel) _inWorldProgressLabel->GetNode().SetActive(active);
}

void FlowerView::UpdateShowSelectedIcon(bool shouldShow) {
    if (_entityActionMarker) _entityActionMarker->SetEntitySelected(shouldShow);
}

void FlowerView::OnStageCompleted() {
    PlantView::OnStageCompleted();
    // Index 1 here means that nurturing has just ended and the plant can be harvested.
    if (!_flowerEntity->IsComplete() && _flowerEntity->CurrentStageIndex() == 1) {
        _gardenManager->MarkFlowerAsDiscovered(_flowerEntity->ItemID(), _flowerEntity->EntityID());
    }
}

void FlowerView::OnRewardsCollected() {
    // DiscoverySequence calls this method itself once its wobble is over.
    if (_flowerDiscoveredAnimationPlaying) return;
    const int stage = _flowerEntity->CurrentStageIndex();
    // In the clearing stage, or where the picture stays the same, the base handler runs at once.
    // Otherwise the pivot shrinks to 0.65 in 0.15 seconds, the handler runs at 0.1, and the pivot
    // springs back in 0.4.
    if (stage >= 2 || (_growStage && static_cast<int>(*_growStage) == stage)) {
        PlantView::OnRewardsCollected();
    } else {
        Node& pivot = *_rendererPivot;
        Play(Sequence()
                 .Append(ScaleTo(pivot, 0.65f, 0.15f, Ease::InOutSine))
                 .CallAt(0.1f, Bind([this] { PlantView::OnRewardsCollected(); }))
                 .Append(ScaleTo(pivot, 1, 0.4f, Ease::OutBack)));
    }
    if (!_flowerEntity->IsComplete() && _flowerEntity->CurrentStageIndex() == 1) {
        PlayReactionAnimation("HarvestNectar", "Harvesting_Nectar", false);
    }
}

void FlowerView::OnFlowerDiscovered(const std::string& flowerID, const std::string& entityID) {
    // Flowers of the same kind drop their undiscovered effects too; only the one whose entity was
    // named plays the sequence.
    if (flowerID != _flowerEntity->ItemID()) return;
    CleanupUndiscoveredEffects();
    if (entityID != _flowerEntity->EntityID()) return;
    _flowerDiscoveredAnimationPlaying = true;
    StartRoutine(DiscoverySequence(flowerID, entityID));
}

// Runs from wobble and camera move through the banner to the camera's return. The IDs are taken by
// value because the coroutine outlives the event's arguments. Each guard acts on Release or, if
// the routine is cut short, when its frame goes, in reverse order of creation.
Routine FlowerView::DiscoverySequence(std::string flowerID, std::string entityID) {
    CameraController* camera = _gameCore->MainCameraController();
    // Where the camera is missing or locked, the sequence runs without pan, zoom or mode change.
    const bool cameraFree = camera && !camera->LockCamera() && !camera->GardenCameraLocked();
    // The tutorial follows its players through their first discovery.
    if (_tutorialManager->IsTutorialActive()) _analyticsManager->LogEvent("NewFlowerSequenceStart");
    Guard finished(_sceneLoader->CurrentRun(), GetLog(),
                   [analytics = _analyticsManager, tutorial = _tutorialManager] {
                       if (tutorial->IsTutorialActive()) analytics->LogEvent("NewFlowerSequenceEnd");
                   });
    // Whichever way the sequence ends, leaving the garden included, what it holds is given back once.
    Guard blocker = _inputBlockerFactory->CreateScoped(0);
    DialogHold dialogs = _modalDialogManager->Hold();
    _gardenManager->FlowerDiscoveredAnimationPlaying = true;
    // Captures the garden and a camera handle rather than this, as it may run while the view is
    // torn down. The handle is tested because the camera may have gone first.
    Guard ending(_sceneLoader->CurrentRun(), GetLog(),
                 [garden = _gardenManager, camera = Handle<CameraController>(camera), cameraFree] {
                     garden->FlowerDiscoveredAnimationPlaying = false;
                     if (cameraFree && camera) camera->ResetCameraMode();
                 });
    Guard announcement(_sceneLoader->CurrentRun(), GetLog(), [garden = _gardenManager, flowerID, entityID] {
        garden->FlowerDiscoveredAnimationFinished(flowerID, entityID);
    });
    if (_entityActionMarker) _entityActionMarker->GetNode().SetActive(false);

    const float startingZoom = camera ? camera->CurrentZoom() : 1;
    // Started here but awaited further down, so wobble and camera move run side by side.
    const TweenHandle wobble = FlowerDiscoveredPreAnimation(*_rendererPivot);
    if (cameraFree) {
        camera->SetCameraMode(CameraMode::AUTOPAN);
        const glm::vec2 target =
            _gridView->ConvertGridPositionToWorldPosition(_flowerEntity->GridPosition()) + glm::vec2(0, 0.3f);
        camera->PanToPoint(target);
        camera->CameraInputHandler().CameraPanSequence(0.3f, 1.5f);
        // The wait grows with the zoom distance: from 0.8 to 0.3 it is 0.5 * 1.5 = 0.75 seconds.
        co_await Seconds(std::abs(0.3f - startingZoom) * 1.5f);
        co_await NextFrame();
        co_await camera->PanToPointYieldable(target);
    }
    // It waits off the screen until its turn, and goes with the sequence however that ends.
    Handle<NewFlowerDiscoveredPanel> banner = &_flowerDiscoveredFactory->Create(flowerID, cameraFree);
    Guard bannerGone(_sceneLoader->CurrentRun(), GetLog(), [banner] {
        if (banner) banner->GetNode().Destroy();
    });
    co_await wobble;
    // Lowered first, or OnRewardsCollected would return at once and the collection would be
    // skipped.
    _flowerDiscoveredAnimationPlaying = false;
    OnRewardsCollected();
    co_await Seconds(0.4f);
    FlowerIdleSwayAnimation(*_rendererPivot);
    co_await Seconds(0.2f);
    // The banner's turn: it slides in, shows the picture, then the name, and leaves.
    if (banner) banner->AnimatePanel(true);
    co_await Seconds(0.5f + 0.1f);
    if (banner) banner->DisplayFlowerImage();
    co_await Seconds(0.25f);
    if (banner) banner->DisplayFlowerName();
    co_await Seconds(1.25f);
    if (banner) banner->AnimatePanel(false);
    co_await Seconds(0.15f);
    // Input comes back 0.6 + 0.25 + 1.25 + 0.15 = 2.25 seconds after the banner's entry, before
    // the camera returns. The banner has one more second to leave before it is destroyed.
    blocker.Release();
    announcement.Release();
    co_await Seconds(1);
    bannerGone.Release();
    if (cameraFree) {
        GetLog().Info("startingZoom {} _mainCameraController.CurrentZoom {}", startingZoom,
                      camera->CurrentZoom());
        camera->CameraInputHandler().CameraPanSequence(startingZoom, 1.5f);
        co_await Seconds(std::abs(startingZoom - camera->CurrentZoom()) * 1.5f);
        co_await NextFrame();
    }
    // Follows the zoom back because it resets the camera mode. Dialogs are let go only after the
    // garden's playing flag is cleared.
    ending.Release();
    dialogs.Release();
    if (_entityActionMarker) {
        _entityActionMarker->GetNode().SetActive(true);
        UpdateEntityActionMarker();
    }
    finished.Release();
}

// Only a complete flower gets the petal farewell; one removed earlier goes at once.
void FlowerView::SignalDestruction() {
    if (_flowerEntity->IsComplete()) {
        StartRoutine(FinalClearing());
    } else {
        GetNode().Destroy();
    }
}

Routine FlowerView::FinalClearing() {
    if (_plantTimerText) _plantTimerText->GetNode().SetActive(false);
    if (_entityActionMarker) _entityActionMarker->HideMarker();
    const TweenHandle clearing = PlantFinalClearingAnimaton(*_rendererPivot);
    Color tint = _flowerEntity->PetalColor();
    // The petal colour's own alpha is overridden, so that it can't make the overlay transparent.
    tint.a = 1;
    _reactionAnimations->SetColor(tint);
    _reactionFade.Kill();
    if (_canShowEffects) _reactionAnimations->SetAlpha(1);
    _reactionAnimations->SetSkin("Petal");
    // The node has to live until the clip has played out, so it is destroyed only after this wait.
    co_await _reactionAnimations->Play("Clearing_Petals", false);
    co_await RealSeconds(0.2);
    GetNode().Destroy();
}

void FlowerView::OnDestroy() {
    PlantView::OnDestroy();
    // The delayed call holds a bare this, so it must not fire once the view is gone.
    _activeDelayedAnimationCall.Kill();
    _activeDelayedAnimationCall = {};
}

}  // namespace Quillmere
