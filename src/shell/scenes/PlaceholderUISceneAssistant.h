#pragma once

#include "shell/audio/AudioController.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"
#include "shell/widgets/InputBlocker.h"

namespace Quillmere {

// The assistant of an overlay: it closes the scene, and can keep a blocker under its canvas meanwhile.
class PlaceholderUISceneAssistant : public PlaceholderSceneAssistant {
public:
    void Init(InputBlocker::Factory& inputBlockerFactory, AudioController& audioController) {
        _inputBlockerFactory = &inputBlockerFactory;
        _audioController = &audioController;
    }

    virtual void RequestClose();
    Canvas& MainCanvas() const { return *_mainCanvas; }
    void OpenMenu(std::string_view menuSceneName) { GetSceneLoader().AddSceneAsync(menuSceneName); }

    // Replaces the blocker, if there is one.
    void BuildInputBlocker(bool tapBlockerToClose, float opacity);
    void DestroyInputBlocker();
    void SetInputBlockerOpacity(float opacity);
    void SetInputBlockerColour(Color colour);
    // Only suspends and resumes: a blocker that was not built to close the scene never does.
    void SetInputBlockerTappable(bool tappable) { _inputBlockerTappable = tappable; }

protected:
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;
    void OnDestroy() override { DestroyInputBlocker(); }

    AudioController& GetAudioController() const { return *_audioController; }

private:
    InputBlocker::Factory* _inputBlockerFactory = nullptr;
    AudioController* _audioController = nullptr;
    Handle<Canvas> _mainCanvas;
    Handle<InputBlocker> _inputBlocker;
    bool _inputBlockerTappable = false;
};

}  // namespace Quillmere
