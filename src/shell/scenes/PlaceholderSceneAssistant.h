#pragma once

#include "engine/scene/Scene.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

// The component that speaks for its scene. It stands on a root node, where the loader finds it.
class PlaceholderSceneAssistant : public Component {
public:
    void Init(SceneLoader& sceneLoader, const SceneCollection& sceneCollection) {
        _sceneLoader = &sceneLoader;
        _sceneCollection = &sceneCollection;
    }

    const std::string& SceneName() const { return GetNode().GetScene().Name(); }

protected:
    SceneLoader& GetSceneLoader() const { return *_sceneLoader; }
    const SceneInfo& GetSceneInfo() const { return _sceneCollection->Get(SceneName()); }

    // Runs when the scene starts. An override awaits its base's first.
    virtual Routine StartSequence() { return {}; }

private:
    void Start() final { StartRoutine(StartSequence()); }

    SceneLoader* _sceneLoader = nullptr;
    const SceneCollection* _sceneCollection = nullptr;
};

}  // namespace Quillmere
