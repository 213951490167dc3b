/*
 * Shows the recipes of one station in a panel scene and marks them as seen when it closes. Open
 * loads the scene and hands the group ID to the panel, which sets a flag; LateUpdate turns the
 * flag into one Build. Inventory changes outside the currency category set the same flag.
 */
#include "hive/crafting/view/HiveCraftingPanel.h"

#include "core/items/Inventory.h"
#include "core/items/InventoryCategoryType.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "hive/crafting/RecipeManager.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void HiveCraftingPanel::Open(SceneLoader& sceneLoader, Engine& engine, std::string recipeGroupID) {
    // The ID is captured by value because the callback may run after Open has returned; the engine
    // is held by reference and must outlive the load.
    sceneLoader.AddSceneAsync(SCENE_NAME, [&engine, recipeGroupID](bool) {
        if (auto* panel = engine.Scenes().Find<HiveCraftingPanel>()) panel->SetRecipeGroupID(recipeGroupID);
    });
}

void HiveCraftingPanel::Init(GameCore& gameCore, Inventory& inventory, MilestoneManager& milestoneManager,
                             const RecipeManager& recipeManager, InputBlocker::Factory& inputBlockerFactory,
                             CraftingStationCell::Factory& stationCellFactory) {
    _gameCore = &gameCore;
    _inventory = &inventory;
    _milestoneManager = &milestoneManager;
    _recipeManager = &recipeManager;
    _inputBlockerFactory = &inputBlockerFactory;
    _stationCellFactory = &stationCellFactory;
}

void HiveCraftingPanel::ReadFields(Fields& fields) {
    fields.Require("sceneAssistant", _sceneAssistant);
    fields.Require("mainCanvas", _mainCanvas);
    fields.Require("recipeContainer", _recipeContainer);
    fields.Require("closeButton", _closeButton);
}

void HiveCraftingPanel::Start() {
    _inputBlocker = &_inputBlockerFactory->Create(Bind(&HiveCraftingPanel::RequestClose), 0.5f);
    _inputBlocker->SetSourceCanvas(*_mainCanvas);
    _gameCore->AddLoadListener(Bind(&HiveCraftingPanel::Build));
    Listen(_closeButton->OnClick, &HiveCraftingPanel::ClosePanel);
    // Currencies change all the time and no panel of recipes waits on them.
    Listen(_inventory->OnItemChanged, [this](const std::string& category, const std::string&, int, int) {
        // Sets a flag instead of building, so a change raised while a cell handles its own button
        // doesn't destroy that cell in the middle of the call; three changes in a frame cost one
        // rebuild.
        if (category != InventoryCategoryType::Currency) _needsRebuild = true;
    });
}

void HiveCraftingPanel::SetRecipeGroupID(std::string recipeGroupID) {
    _recipeGroupID = std::move(recipeGroupID);
    _needsRebuild = true;
}

void HiveCraftingPanel::LateUpdate(float) {
    // Clears the flag before Build, so a change raised during Build is kept for the next frame.
    if (std::exchange(_needsRebuild, false)) Build();
}

void HiveCraftingPanel::Build() {
    _recipeContainer->DestroyAllChildren();
    // Without a group ID the container just stays empty until SetRecipeGroupID asks for another
    // build.
    if (_recipeGroupID.empty()) return;
    _stationCellFactory->Create(_recipeGroupID).GetNode().SetParent(*_recipeContainer);
}

void HiveCraftingPanel::ClosePanel() {
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
    RequestClose();
}

void HiveCraftingPanel::RequestClose() {
    if (!_recipeGroupID.empty()) {
        // Marked on closing rather than on building, so the new labels can last through rebuilds
        // while the panel is open.
        if (const auto recipes = _recipeManager->GetDiscoveredRecipesForRecipeGroup(_recipeGroupID))
            for (const std::string& recipeID : *recipes) _milestoneManager->SetRecipeToSeen(recipeID);
    }
    _sceneAssistant->RequestClose();
}

void HiveCraftingPanel::OnDestroy() {
    // The blocker's own callback runs RequestClose directly and skips ClosePanel, so the blocker
    // is removed here too.
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
}

}  // namespace Quillmere
