/*
 * Merges the eight scene lists into one map by name, built on the first lookup and shared by Find
 * and Get from then on. Find returns null for an unlisted name, while Get throws, for callers that
 * cannot go on without the entry.
 */
#include "shell/scenes/SceneCollection.h"

#include "engine/base/Strings.h"

namespace Quillmere {

bool SceneCollection::IsDeveloperScene(std::string_view sceneName) {
    return sceneName == "DevMenuButtonHUD" || sceneName == "DevMenu";
}

const SceneMap& SceneCollection::Scenes() const {
    if (_sceneDictionary.map) return *_sceneDictionary.map;
    SceneMap& scenes = _sceneDictionary.map.emplace();
    for (const auto* list :
         {&GameWorldScenes, &HUDComponentScenes, &UIPanelScenes, &ModalDialogScenes, &WorkshopScenes,
          &ForestFriendScenes, &CutsceneRelatedScenes, &TransitionScenes}) {
        for (const SceneInfo& scene : *list) {
            if (list == &HUDComponentScenes && IsDeveloperScene(scene.SceneName)) continue;
            // The map keeps the address of the list element itself, so growing or shrinking a list
            // after this can leave it pointing at a destroyed entry.
            if (!scenes.emplace(scene.SceneName, &scene).second)
                throw ArgumentError("{} is in the SceneCollection list twice.", scene.SceneName);
        }
    }
    return scenes;
}

const SceneInfo* SceneCollection::Find(std::string_view sceneName) const {
    const SceneMap& scenes = Scenes();
    const auto found = scenes.find(sceneName);
    return found == scenes.end() ? nullptr : found->second;
}

const SceneInfo& SceneCollection::Get(std::string_view sceneName) const {
    if (const SceneInfo* scene = Find(sceneName)) return *scene;
    throw InvalidOperationError("{} was not found in the SceneCollection list. Don't forget to add it.",
                                sceneName);
}

}  // namespace Quillmere
