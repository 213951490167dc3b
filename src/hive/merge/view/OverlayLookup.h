#pragma once

#include "shell/scenes/PlaceholderSceneAssistant.h"

namespace Quillmere {

// The one live component of its kind in an overlay that has just been added, or null once it has gone.
template <class T>
T* FindInLoadedScene(const SceneCollection& sceneCollection, std::string_view sceneName) {
    const SceneInfo* scene = sceneCollection.Find(sceneName);
    if (!scene || !scene->SceneAssistant) return nullptr;
    return scene->SceneAssistant->GetNode().GetScene().Root().Find<T>();
}

}  // namespace Quillmere
