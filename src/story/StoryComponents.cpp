/*
 * Registers the component types of the cutscenes and the tutorial with the registry it is given. A
 * new story behaviour has to be named in one of the two lists, and its header included above.
 */
#include "story/StoryComponents.h"

#include "core/lifecycle/GameCore.h"
#include "core/time/TimeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "shell/assets/AssetLoader.h"
#include "shell/device/AnalyticsManager.h"
#include "shell/dialogs/ModalDialogManager.h"
#include "shell/scenes/ViewContextManager.h"
#include "story/cutscenes/view/CharacterObject.h"
#include "story/cutscenes/view/CustomCommands.h"
#include "story/cutscenes/view/CutsceneSceneAssistant.h"
#include "story/cutscenes/view/FullCharacterObject.h"
#include "story/cutscenes/view/SpinePropObject.h"
#include "story/tutorial/TutorialManager.h"
#include "story/tutorial/view/TutorialHUDInstaller.h"
#include "story/tutorial/view/TutorialHUDSceneAssistant.h"

namespace Quillmere {

void RegisterStoryComponents(ComponentRegistry& registry) {
    // No include is named after CaptionObject; its declaration comes in through one of the other
    // headers.
    registry.AddBehaviours<CaptionObject, CharacterObject, CustomCommands, CutsceneSceneAssistant,
                           FullCharacterObject, SpinePropObject>();
    // TutorialHelperArrow and TutorialPanel likewise arrive through another header.
    registry
        .AddBehaviours<TutorialHUDInstaller, TutorialHUDSceneAssistant, TutorialHelperArrow, TutorialPanel>();
}

}  // namespace Quillmere
