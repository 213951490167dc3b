/*
 * Switches between the two hive floors and, on every frame, derives label and badge from whether
 * the top floor's scene is loaded. No floor state is kept here, so the button also follows scene
 * changes made elsewhere.
 */
#include "hive/bundles/view/HiveNavigationButton.h"

#include "engine/scene/Fields.h"
#include "garden/bees/BeeManager.h"
#include "hive/crafting/RecipeManager.h"
#include "shell/audio/AudioController.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void HiveNavigationButton::Init(SceneLoader& sceneLoader, const RecipeManager& recipeManager,
                                AudioController& audioController) {
    _sceneLoader = &sceneLoader;
    _recipeManager = &recipeManager;
    _audioController = &audioController;
}

void HiveNavigationButton::ReadFields(Fields& fields) {
    fields.Require("button", _button);
    fields.Require("label", _label);
    // The badge is optional, hence the null check in Update.
    fields.Read("badge", _badge);
}

void HiveNavigationButton::OnCreate() {
    Listen(_button->OnClick, &HiveNavigationButton::ChangeFloor);
}

void HiveNavigationButton::Update(float) {
    const bool isOnTopFloor = _sceneLoader->IsSceneLoaded(_topFloor);
    _label->SetText(isOnTopFloor ? "Bottom Floor" : "Top Floor");
    if (!_badge) return;
    // The badge speaks for the other floor: from the top it reports BEE_CRAFTER_01, from the
    // bottom the higher level of the other two crafters.
    const AttentionLevel level =
        isOnTopFloor ? _recipeManager->GetAttentionLevelForCrafterBeeID(BeeManager::BEE_CRAFTER_01)
                     : std::max(_recipeManager->GetAttentionLevelForCrafterBeeID(BeeManager::BEE_CRAFTER_02),
                                _recipeManager->GetAttentionLevelForCrafterBeeID(BeeManager::BEE_CRAFTER_03));
    _badge->SetAttentionBadgeLevel(level);
}

void HiveNavigationButton::ChangeFloor() {
    // Goes up only when the bottom floor alone is loaded; with both or neither loaded it goes to
    // the bottom.
    const bool goesDown =
        _sceneLoader->IsSceneLoaded(_topFloor) || !_sceneLoader->IsSceneLoaded(_bottomFloor);
    _sceneLoader->NavigateToSceneAsync(goesDown ? _bottomFloor : _topFloor);
    _audioController->FireAndForget(NAV_SOUND);
}

}  // namespace Quillmere
