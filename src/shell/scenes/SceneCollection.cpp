#include "shell/scenes/SceneCollection.h"

#include "engine/base/Strings.h"

namespace Quillmere {

bool SceneCollection::IsDeveloperScene(std::string_view sceneName) {
    return sceneName == "DevMenuButtonHUD" || sceneName == "DevMenu";
}

std::vector<const SceneInfo*> SceneCollection::Scenes() const {
    std::vector<const SceneInfo*> scenes;
    for (const auto* list :
         {&GameWorldScenes, &HUDComponentScenes, &UIPanelScenes, &ModalDialogScenes, &WorkshopScenes,
          &ForestFriendScenes, &CutsceneRelatedScenes, &TransitionScenes}) {
        for (const SceneInfo& scene : *list) {
            if (list != &HUDComponentScenes || !IsDeveloperScene(scene.SceneName)) scenes.push_back(&scene);
        }
    }
    return scenes;
}

const SceneInfo* SceneCollection::Find(std::string_view sceneName) const {
    const SceneInfo* found = nullptr;
    for (const SceneInfo* scene : Scenes()) {
        if (!EqualsIgnoreCase(scene->SceneName, sceneName)) continue;
        if (found) throw ArgumentError("{} is in the SceneCollection list twice.", sceneName);
        found = scene;
    }
    return found;
}

const SceneInfo& SceneCollection::Get(std::string_view sceneName) const {
    if (const SceneInfo* scene = Find(sceneName)) return *scene;
    throw InvalidOperationError("{} was not found in the SceneCollection list. Don't forget to add it.",
                                sceneName);
}

}  // namespace Quillmere
