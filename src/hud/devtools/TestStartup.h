#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class SceneLoader;

// A developers' harness that walks the scene loader through a fixed round of changes and logs each outcome.
class TestStartup final : public Component {
public:
    void Init(SceneLoader& sceneLoader) { _sceneLoader = &sceneLoader; }

private:
    void Start() override { StartRoutine(Run()); }
    Routine Run();
    // "{0}" in the text is the time since the app started, "{1}" the outcome.
    void Report(const char* text, bool success) const;

    SceneLoader* _sceneLoader = nullptr;
};

}  // namespace Quillmere
