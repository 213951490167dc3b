/*
 * Shows a countdown at a fixed place in the world, fed by callbacks and not by a stored end time.
 * A caller makes one through the factory, then calls Setup to give it a place, a time source and a
 * hurry action; from then on it refreshes itself each frame.
 */
#pragma once

#include "engine/scene/TemplateFactory.h"

namespace Quillmere {

class Button;
class MilestoneManager;
class ModalDialogManager;
class SceneLoader;
class Text;

// The countdown under a plant, with the free hurry button beside it.
class PlantTimerText final : public Component {
public:
    class Factory : public TemplateFactory<PlantTimerText> {
    public:
        using TemplateFactory::TemplateFactory;
        PlantTimerText& Create() const { return Make(); }
    };

    // The level itself counts: at 3 neither button nor icon shows, at 4 they can.
    static constexpr int LEVEL_TO_SHOW_HURRY_BUTTON = 4;
    using SecondsRemainingFunc = std::function<double()>;
    using AdditionalTextFunc = std::function<std::string()>;

    void Init(SceneLoader& sceneLoader, ModalDialogManager& modalDialogManager,
              MilestoneManager& milestoneManager);

    // The two text callbacks are kept and called every frame, so whatever they capture must live
    // as long as they may be called.
    void Setup(Node& viewTransform, glm::vec2 positionOffset, SecondsRemainingFunc timerSecondsRemainingFunc,
               AdditionalTextFunc additionalTextFunc, std::function<void()> hurryButtonAction);
    // Only stores the wish; the next UpdateTimerText applies it.
    void ShowTimer(bool show) { _showTimer = show; }
    void ShowHurryIcons(bool show) { _showHurryIcons = show; }
    Text& TimerText() const { return *_timerText; }
    void UpdateTimerText();

private:
    void ReadFields(Fields& fields) override;
    void LateUpdate(float) override;
    void HandleHurryButtonTapped();

    SceneLoader* _sceneLoader = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    Handle<Text> _timerText;
    Handle<Node> _timerHolder;  // shown while there is a time to show
    Handle<Button> _hurryButton;
    Handle<Node> _hurryIconImage;
    SecondsRemainingFunc _secondsRemainingFunc;
    AdditionalTextFunc _additionalTextFunc;
    // In world space, not relative to the parent.
    glm::vec2 _targetPosition{};
    bool _showTimer = true;
    bool _showHurryIcons = true;
    // Set by the first Setup, so later ones do not listen to the button again.
    bool _isWired = false;
    std::function<void()> _hurryButtonAction;
};

}  // namespace Quillmere
