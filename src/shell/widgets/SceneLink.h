#pragma once

#include "engine/scene/Fields.h"

namespace Quillmere {

class SceneLoader;

// A way from one place to another for a sign or a button: onClick="GoToScene" goes to the scene it names.
class SceneLink final : public Component {
public:
    void Init(SceneLoader& sceneLoader) { _sceneLoader = &sceneLoader; }

    void GoToScene();

private:
    void ReadFields(Fields& fields) override {
        fields.Require("scene", _sceneName);
        fields.Offer("GoToScene", this, &SceneLink::GoToScene);
    }

    SceneLoader* _sceneLoader = nullptr;
    std::string _sceneName;
};

}  // namespace Quillmere
