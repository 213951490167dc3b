#pragma once

#include "core/wiring/Forward.h"
#include "engine/tween/TweenHandle.h"
#include "garden/grid/view/EntityActionMarker.h"
#include "garden/grid/view/PlantTimerText.h"
#include "garden/grid/view/ProgressableEntityView.h"

namespace Quillmere {

class BeeManager;
class BeeViewManager;
class Inventory;
class MilestoneManager;
class ModalDialogManager;
class Plant;
struct Sprite;
class Template;
class TutorialManager;
struct BeeActionsDurations;

// A plant on its mound: its picture for the stage, the countdown under it and the marker over it, the hurry
// or the panel that a tap brings, and the plant's motion while a gardener works on it.
class PlantView : public ProgressableEntityView {
public:
    void Init(PlantTimerText::Factory& plantTimerTextFactory,
              EntityActionMarker::Factory& entityActionMarkerFactory, BeeManager& beeManager,
              Inventory& inventory, AnalyticsManager& analyticsManager, MilestoneManager& milestoneManager,
              ModalDialogManager& modalDialogManager, AudioController& audioController,
              BeeViewManager& beeViewManager, const BeeActionsDurations& beeActionsDurations,
              TutorialManager& tutorialManager);

    Plant* PlantEntity() const;
    // The countdown shows no time while a harvest runs.
    virtual double TimerSecondsRemaining() const;
    void HandleTap() override;
    void TryDisplayHurryConfirm();
    // Fits the panel that a tap just opened to the plant's stage.
    void SetupStatusPanel();
    void HurryTimer();
    void ShowTimer(bool show);
    virtual void UpdatePlantSprite();
    void SetEntityUIActive(bool active) override;
    void UpdateEntityActionMarker();
    EntityActionMarker* Marker() const { return _entityActionMarker.Get(); }
    PlantTimerText* TimerLabel() const { return _plantTimerText.Get(); }
    SpriteRenderer& PlantImage() const { return *_plantImage; }

protected:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Update(float seconds) override;
    void LateUpdate(float seconds) override;
    void OnDestroy() override;

    virtual void SetInWorldProgressLabelActive(bool) {}
    virtual void UpdateEntityActionMarkerPosition();
    virtual void CheckIfPlantShouldIdleSway() {}
    // Stops the plant's motion and what the flower shows with it.
    virtual void KillAnimation();
    virtual void OnRewardsCollected();
    virtual void OnStageCompleted() { _entityActionMarkerIsDirty = true; }
    void OnInteractionStarted();
    void OnTimerComplete();
    // The button and the bee side by stage; false when there is no panel, or its stage has no words.
    bool UpdateStatusPanelTexts();
    void CheckIfPlantAnimationShouldChange(const std::string& beeID);
    void LateStart();
    Routine LateStartRoutine();

    // The motions, each on the transform it is given.
    void PlantHarvestBounceAnimation(Node& target);
    void PlantNurtureMassageAnimation(Node& target);
    void PlantClearingAnimaton(Node& target);
    void FlowerIdleSwayAnimation(Node& target);
    TweenHandle FlowerDiscoveredPreAnimation(Node& target);
    TweenHandle PlantFinalClearingAnimaton(Node& target);
    // Each motion replaces only the one before it: the flower's reaction and its pops play on.
    void KillSequence();
    void StartAfter(float delay, std::function<void()> build);

    Handle<SpriteRenderer> _plantImage;
    Handle<SpriteRenderer> _dirtImage;
    const Sprite* _dirtMoundSprite = nullptr;
    const Sprite* _grassMoundSprite = nullptr;
    const Template* _interactionEffect = nullptr;
    BeeManager* _beeManager = nullptr;
    Inventory* _inventory = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    AudioController* _audioController = nullptr;
    BeeViewManager* _beeViewManager = nullptr;
    const BeeActionsDurations* _beeActionsDurations = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    PlantTimerText::Factory* _plantTimerTextFactory = nullptr;
    EntityActionMarker::Factory* _entityActionMarkerFactory = nullptr;
    TweenHandle _activeEntityAnimation;
    TweenHandle _activeDelayedCall;
    Handle<PlantTimerText> _plantTimerText;
    Handle<EntityActionMarker> _entityActionMarker;
    std::optional<std::string> _currentBeeInteracting;
    bool _isAnimationResuming = false;
    bool _timerStarted = false;
    bool _entityActionMarkerIsDirty = false;
    Subscription _timerCompletion;
};

}  // namespace Quillmere
