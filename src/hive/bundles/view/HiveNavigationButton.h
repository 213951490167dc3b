#pragma once

#include "engine/ui/Button.h"
#include "shell/audio/AudioController.h"
#include "shell/widgets/AttentionBadgeUI.h"

namespace Quillmere {

class RecipeManager;
class SceneLoader;

// Goes between the hive's two floors, with a badge for the stations of the floor it leads to.
class HiveNavigationButton final : public Component {
public:
    static constexpr const char* NAV_SOUND = "event:/SFX/HUD/HUDButtons_NAV";

    void Init(SceneLoader& sceneLoader, const RecipeManager& recipeManager, AudioController& audioController);

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Update(float seconds) override;
    void ChangeFloor();

    SceneLoader* _sceneLoader = nullptr;
    const RecipeManager* _recipeManager = nullptr;
    AudioController* _audioController = nullptr;
    Handle<Button> _button;
    Handle<Text> _label;
    Handle<AttentionBadgeUI> _badge;
    std::string _topFloor = "HiveWorkshop";
    std::string _bottomFloor = "HiveScene";
};

}  // namespace Quillmere
