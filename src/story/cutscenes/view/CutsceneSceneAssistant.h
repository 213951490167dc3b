#pragma once

#include "core/wiring/Forward.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"
#include "story/cutscenes/CutsceneManager.h"

namespace Quillmere {

class CustomCommands;
class DialogueRunner;
class GameCore;

inline constexpr const char* CUTSCENE_NOT_FOUND_NODE = "CutsceneNotFound";

// Plays the cutscene that the manager asks for, a script that lacks one in its stead, and reports when it
// has ended or was skipped.
class CutsceneSceneAssistant final : public PlaceholderSceneAssistant, public CutscenePlayer {
public:
    void Init(GameCore& gameCore, AnalyticsManager& analyticsManager) {
        _gameCore = &gameCore;
        _analyticsManager = &analyticsManager;
    }

    void PlayCutscene(std::string cutsceneID, bool displayAsOverlay,
                      OnCutsceneCompleteHandler onCutsceneCompleteCallback) override;
    void OnCutsceneComplete();

private:
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;
    Routine StartNode(std::string cutsceneID);

    GameCore* _gameCore = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    Handle<DialogueRunner> _dialogueRunner;
    Handle<CustomCommands> _customCommands;
    bool _isDisplayedAsOverlay = false;
    OnCutsceneCompleteHandler _onCutsceneCompleteCallback;
    RoutineHandle _starting;
    Subscription _completion;
};

}  // namespace Quillmere
