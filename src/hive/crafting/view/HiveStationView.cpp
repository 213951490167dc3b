/*
 * Runs the research desk on the hive floor: a click opens the crafting panel for BEE_CRAFTER_01's
 * station, and a badge shows whether the research recipe group has something unseen or makeable.
 * After load, the badge is worked out again on each inventory change and each removed scene.
 */
#include "hive/crafting/view/HiveStationView.h"

#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "garden/bees/BeeManager.h"
#include "hive/bundles/HiveManager.h"
#include "hive/crafting/RecipeManager.h"
#include "hive/crafting/view/HiveCraftingPanel.h"
#include "shell/camera/CameraController.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void HiveStationView::Init(SceneLoader& sceneLoader, GameCore& gameCore, RecipeManager& recipeManager,
                           Inventory& inventory) {
    _sceneLoader = &sceneLoader;
    _gameCore = &gameCore;
    _recipeManager = &recipeManager;
    _inventory = &inventory;
}

void HiveStationView::ReadFields(Fields& fields) {
    // The badge is optional: this is Read rather than Require, and RefreshBadge returns early
    // without one.
    fields.Read("attentionBadge", _attentionBadge);
}

// Sorts among the floor's figures as they do, by where it stands.
void HiveStationView::Start() {
    const glm::vec2 position = GetNode().Position();
    // At position (100, 50) the depth is 0.1 + 0.1 = 0.2; y weighs twice as much as x.
    GetNode().SetDepth(0.001f * position.x + 0.002f * position.y);
    _gameCore->AddLoadListener(Bind([this] {
        RefreshBadge();
        Listen(_inventory->OnItemChanged,
               [this](const std::string&, const std::string&, int, int) { RefreshBadge(); });
        // The crafting panel marks its recipes as seen as it closes, so the badge is worked out
        // again once a scene is removed.
        Listen(_sceneLoader->OnSceneRemoved, [this](const std::string&) { RefreshBadge(); });
    }));
}

void HiveStationView::RefreshBadge() {
    if (!_attentionBadge) return;
    const char* group = RecipeManager::RECIPEGROUP_RESEARCH_ID;
    // One unseen recipe is enough for High, even if the player can't make it yet.
    const bool needsPlayer =
        _recipeManager->HasUnseenRecipesInGroup(group) || _recipeManager->CanMakeAnyRecipeInGroup(group);
    _attentionBadge->SetAttentionBadgeLevel(needsPlayer ? AttentionLevel::High : AttentionLevel::None);
}

// A touch that moves from the desk pans the camera; one that does not opens the desk.
void HiveStationView::OnPointerDown(Pointer& pointer) {
    if (CameraController* controller = _gameCore->MainCameraController())
        controller->CameraInputHandler().GrabInProgressDrag(pointer);
}

void HiveStationView::OnPointerClick(Pointer&) {
    OpenCraftingPanel();
}

void HiveStationView::OpenCraftingPanel() {
    HiveCraftingPanel::Open(*_sceneLoader, GetEngine(),
                            HiveManager::GetCraftingStationIDForBeeID(BeeManager::BEE_CRAFTER_01));
}

}  // namespace Quillmere
