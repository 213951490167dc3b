/*
 * Declares the flower's side of a plant view. PlantView supplies the event wiring, the action
 * marker, the tap handling and the body animations, and calls the overrides here when the plant's
 * stage, rewards or bee change. On top of that this class keeps handles of its own for reactions,
 * particles and the discovery, which PlantView does not know about. PlantView's Start already
 * reads the entity, so the flower has to be handed over before then.
 */
#pragma once

#include "engine/base/Guard.h"
#include "garden/grid/view/InWorldProgressLabel.h"
#include "garden/plants/Flower.h"
#include "garden/plants/view/NewFlowerDiscoveredPanel.h"
#include "garden/plants/view/PlantView.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

class BoxCollider;
class Skeleton;
class InputBlocker;
class SceneLoader;

// A flower on the grid. It grows in when planted, sparkles while its kind is undiscovered, shows over itself
// what the working bee does, and plays the discovery when the first of its kind comes into flower.
class FlowerView final : public PlantView {
public:
    using CreationData = GridEntityViewCreationData<Flower>;
    class Factory : public TemplateFactory<FlowerView> {
    public:
        using TemplateFactory::TemplateFactory;
        // The creation data goes in through Make's callback, so the caller gets back a view that
        // has already received it.
        FlowerView& Create(const CreationData& creationData) const {
            return Make([&](FlowerView& view) { view.SetCreationData(creationData); });
        }
    };

    void Init(InWorldProgressLabel::Factory& inWorldProgressLabelFactory, SceneLoader& sceneLoader,
              InputBlocker::Factory& inputBlockerFactory,
              NewFlowerDiscoveredPanel::Factory& flowerDiscoveredFactory);
    void SetCreationData(const CreationData& creationData);

    // Dereferences without a test, so it may be called only once a flower has been set.
    Flower& FlowerEntity() const { return *_flowerEntity; }
    InWorldProgressLabel& ProgressLabel() const { return *_inWorldProgressLabel; }
    bool IsDiscoveryPlaying() const { return _flowerDiscoveredAnimationPlaying; }
    // True while either effect exists; losing one of the two is not enough to make it false.
    bool HasUndiscoveredEffects() const { return _undiscoveredParticleEffect || _rayParticleEffect; }

    void SignalDestruction() override;
    void UpdateShowSelectedIcon(bool shouldShow) override;
    // PlantView calls this one frame after loading and again when a bee takes this plant as its
    // task.
    void ChangePlantAnimation() override;
    void CheckIfRestartIdleAnimation() override;
    void SetEffectsVisibility(bool newIsVisible) override;
    void UpdatePlantSprite() override;
    void CleanupUndiscoveredEffects();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void SetInWorldProgressLabelActive(bool active) override;
    void CheckIfPlantShouldIdleSway() override;
    void KillAnimation() override;
    void OnRewardsCollected() override;
    void OnStageCompleted() override;

    void GrowIn();
    void FitTapAreaToPicture();
    void PlayUndiscoveredEffects();
    void PlayReactionAnimation(const std::string& skinName, const std::string& animationName, bool isLooping);
    // Takes the names by value, unlike the immediate form, because the delayed call can run after
    // the caller's strings are gone.
    void PlayReactionAnimationAfterDelay(std::string skinName, std::string animationName, bool isLooping,
                                         float delayToStart);
    void OnFlowerDiscovered(const std::string& flowerID, const std::string& entityID);
    // A routine keeps its own copies of by-value parameters while it is suspended; references to
    // the caller's strings could dangle after the first wait.
    Routine DiscoverySequence(std::string flowerID, std::string entityID);
    Routine FinalClearing();
    Routine RestartIdleNextFrame();

    InWorldProgressLabel::Factory* _inWorldProgressLabelFactory = nullptr;
    NewFlowerDiscoveredPanel::Factory* _flowerDiscoveredFactory = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    std::shared_ptr<Flower> _flowerEntity;
    Handle<InWorldProgressLabel> _inWorldProgressLabel;
    Handle<Node> _rendererPivot;
    Handle<BoxCollider> _tapArea;
    float _restingDirtScale = 0.5f;
    const Template* _seedGrowthEffect = nullptr;
    const Template* _undiscoveredEffect = nullptr;
    const Template* _rayEffect = nullptr;
    Handle<Skeleton> _reactionAnimations;
    Handle<Node> _undiscoveredParticleEffect;
    Handle<Node> _rayParticleEffect;
    // Empty is a state of its own here, distinct from holding the first stage.
    std::optional<Flower::FlowerStage> _growStage;
    // PlantView's KillSequence stops only its own animation and delayed call, so this handle and
    // _reactionFade have to be stopped separately.
    TweenHandle _activeDelayedAnimationCall;
    TweenHandle _reactionFade;
    bool _isNew = false;
    bool _flowerDiscoveredAnimationPlaying = false;
    bool _canShowEffects = true;
};

}  // namespace Quillmere
