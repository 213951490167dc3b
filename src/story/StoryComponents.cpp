#include "story/StoryComponents.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/ComponentRegistry.h"
#include "shell/device/AnalyticsManager.h"
#include "story/cutscenes/view/CharacterObject.h"
#include "story/cutscenes/view/CustomCommands.h"
#include "story/cutscenes/view/CutsceneSceneAssistant.h"
#include "story/cutscenes/view/FullCharacterObject.h"
#include "story/cutscenes/view/SpinePropObject.h"

namespace Quillmere {

void RegisterStoryComponents(ComponentRegistry& registry) {
    registry.AddBehaviours<CaptionObject, CharacterObject, CustomCommands, CutsceneSceneAssistant,
                           FullCharacterObject, SpinePropObject>();
}

}  // namespace Quillmere
