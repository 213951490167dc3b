/*
 * Builds the main tutorial from its saved progress, gives that progress back for saving, and
 * queues the congratulation dialog.
 */
#include "story/tutorial/TutorialManager.h"

#include "shell/dialogs/ModalDialogManager.h"
#include "story/tutorial/MainTutorialSteps.h"

namespace Quillmere {

void TutorialManager::Setup(const TutorialManagerSaveData& saveData) {
    _tutorialEnabled = saveData.TutorialEnabled;
    _mainTutorial = std::make_unique<Tutorial>(_services.inventory, MainTutorialSteps(_services),
                                               saveData.MainTutorialSaveData);
    // Runs only after _mainTutorial is assigned: a step that is already fulfilled can complete in
    // here, and anything it calls that asks this manager for the tutorial must get the new one.
    _mainTutorial->InitialiseCurrentStep();
}

TutorialManagerSaveData TutorialManager::GetSaveData() const {
    if (!_mainTutorial) throw InvalidOperationError("The tutorial cannot be saved before it is set up.");
    return {_mainTutorial->SaveData(), _tutorialEnabled};
}

void TutorialManager::DisplayTutorialCompleteDialog() {
    _modalDialogManager.EnqueueDialog({
        .TitleKey = "Great Job",
        .BodyKey = "That’s all you need to know to get started. There are a ton of cool features to unlock, "
                   "which we’ll show you how to use later. \n\n",
        .Buttons = {{"OK"}},
    });
}

}  // namespace Quillmere
