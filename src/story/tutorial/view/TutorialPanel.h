#pragma once

#include "core/wiring/Forward.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class ModalDialogManager;
class SceneLoader;
class TimeManager;
class Tutorial;
class ViewContextManager;
struct TutorialStep;

// Shows the tutorial's current step: its title, what to do, a counter and the way to its help page. The step
// is fixed when the panel first shows; the next step gets a new panel.
class TutorialPanel final : public Component {
public:
    class Factory : public TemplateFactory<TutorialPanel> {
    public:
        using TemplateFactory::TemplateFactory;

        TutorialPanel& Create(Tutorial& tutorial) const {
            return Make([&](TutorialPanel& panel) { panel._tutorial = &tutorial; });
        }
    };

    static constexpr const char* TUTORIAL_CONTEXT_ID = "Tutorial";
    static constexpr Color HEADERPANEL_FLASHCOLOR{0.581f, 1.0f, 0.561f, 1.0f};
    static constexpr Color BODYPANEL_FLASHCOLOR{0.631f, 1.0f, 0.618f, 1.0f};
    // The idle check leaves the help page closed while one of these is open, or a flower's status panel.
    static constexpr std::array<const char*, 3> BUSY_OVERLAYS{"ItemPalette", "HiveCraftingPanel",
                                                              "BeeInfoUI"};

    void Init(ModalDialogManager& modalDialogManager, ViewContextManager& viewContextManager,
              AnalyticsManager& analyticsManager, TimeManager& timeManager, SceneLoader& sceneLoader,
              AssetLoader& assetLoader) {
        _modalDialogManager = &modalDialogManager;
        _viewContextManager = &viewContextManager;
        _analyticsManager = &analyticsManager;
        _timeManager = &timeManager;
        _sceneLoader = &sceneLoader;
        _assetLoader = &assetLoader;
    }

    // Null until the panel has first shown.
    const TutorialStep* Step() const { return _step; }

    void ShowMoreInfoDialog(bool autoDisplayed);
    void UpdateProgressText();
    void DoCompleteEffect();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void OnMoreInfoButtonPressed() { ShowMoreInfoDialog(false); }
    Routine AutoDisplayMoreInfo();
    bool IsPlayerBusy() const;

    Tutorial* _tutorial = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    ViewContextManager* _viewContextManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    TimeManager* _timeManager = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    AssetLoader* _assetLoader = nullptr;

    Handle<Text> _titleText;
    Handle<Text> _progressText;
    Handle<Button> _moreInfoButton;
    Handle<Text> _bodyText;
    Handle<Image> _checkImage;
    Handle<Image> _progressImage;
    Handle<Image> _headerBGImage;
    Handle<Image> _bodyBGImage;

    const TutorialStep* _step = nullptr;
    Subscription _progressChanged;
    RoutineHandle _autoMoreInfo;
    TweenHandle _checkEffect;
    bool _isRegistered = false;
};

}  // namespace Quillmere
