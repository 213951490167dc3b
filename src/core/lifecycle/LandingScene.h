#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class CutsceneManager;
class GameCore;
class MilestoneManager;
class SceneLoader;

// The way into the game once it has loaded: through the opening cutscene if that is due, and on to the
// garden.
class LandingScene final : public Component {
public:
    void Init(GameCore& gameCore, SceneLoader& sceneLoader, MilestoneManager& milestoneManager,
              CutsceneManager& cutsceneManager);

private:
    void Start() override;
    void HandleGameLoaded();
    Routine OpenGameScene();

    GameCore* _gameCore = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    CutsceneManager* _cutsceneManager = nullptr;
};

}  // namespace Quillmere
