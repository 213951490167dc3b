/*
 * Declares the assistant of the cutscene viewer, which takes its list of nodes from the dialogue
 * runner but plays them through the cutscene manager.
 */
#pragma once

#include "engine/dialogue/DialogueRunner.h"
#include "engine/ui/Dropdown.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"

namespace Quillmere {

class CutsceneManager;
class GameCore;
class HudManager;

// A developers' scene that plays any node of the dialogue scripts, chosen from a list.
class CutsceneViewerSceneAssistant final : public PlaceholderSceneAssistant {
public:
    void Init(HudManager& hudManager, GameCore& gameCore, CutsceneManager& cutsceneManager) {
        _hudManager = &hudManager;
        _gameCore = &gameCore;
        _cutsceneManager = &cutsceneManager;
    }

    // Offered to the scene by name in ReadFields, and harmless to call while nothing is selected.
    void handleStartButtonPressed();

private:
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;
    // Run through the game's load listener, not directly from the start sequence.
    void FillList();

    HudManager* _hudManager = nullptr;
    GameCore* _gameCore = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
    Handle<Dropdown> _dropdown;
    Handle<DialogueRunner> _dialogueRunner;
};

}  // namespace Quillmere
