#pragma once

#include "shell/scenes/PlaceholderGameSceneAssistant.h"

namespace Quillmere {

class CutsceneManager;
class GridView;
class MilestoneManager;
struct SceneCollection;

// The garden's assistant: it holds the two grid layers, plays the garden's first cutscene, and takes the
// garden's overlays away when the garden is left.
class GardenSceneAssistant final : public PlaceholderGameSceneAssistant {
public:
    void Init(CutsceneManager& cutsceneManager, MilestoneManager& milestoneManager,
              const SceneCollection& sceneCollection) {
        _cutsceneManager = &cutsceneManager;
        _milestoneManager = &milestoneManager;
        _scenes = &sceneCollection;
    }
    GridView& GetGridView() const { return *_gridView; }
    GridView& GridEntityViewLayer() const { return *_gridEntityViewLayer; }

private:
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override;
    void OnDestroy() override;
    void PlayIntroCutscene();

    CutsceneManager* _cutsceneManager = nullptr;
    MilestoneManager* _milestoneManager = nullptr;
    const SceneCollection* _scenes = nullptr;
    Handle<GridView> _gridView;
    Handle<GridView> _gridEntityViewLayer;
};

}  // namespace Quillmere
