/*
 * Fills the recipe book with one station cell per recipe group of a building and marks the recipes
 * as seen on closing. Build can run from the load listener, and later from LateUpdate when
 * SetBuildingID or an inventory change has set the rebuild flag. RequestClose works on the list
 * that Build left in _shownRecipeGroups, so that list must match the cells on screen.
 */
#include "hive/crafting/view/WorkshopRecipeBook.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryCategoryType.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/scene/Fields.h"
#include "hive/crafting/RecipeManager.h"
#include "shell/scenes/PlaceholderUISceneAssistant.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void WorkshopRecipeBook::Init(GameCore& gameCore, Inventory& inventory, const DataStore& dataStore,
                              MilestoneManager& milestoneManager, const RecipeManager& recipeManager,
                              SceneLoader& sceneLoader, InputBlocker::Factory& inputBlockerFactory,
                              CraftingStationCell::Factory& stationCellFactory) {
    _inputBlockerFactory = &inputBlockerFactory;
    _gameCore = &gameCore;
    _inventory = &inventory;
    _dataStore = &dataStore;
    _milestoneManager = &milestoneManager;
    _recipeManager = &recipeManager;
    _sceneLoader = &sceneLoader;
    _stationCellFactory = &stationCellFactory;
}

void WorkshopRecipeBook::ReadFields(Fields& fields) {
    fields.Require("sceneAssistant", _sceneAssistant);
    fields.Require("scrollContent", _scrollContent);
    fields.Require("scrollView", _scrollView);
    fields.Require("mainCanvas", _mainCanvas);
    fields.Offer("Close", this, &WorkshopRecipeBook::RequestClose);
}

void WorkshopRecipeBook::OnCreate() {
    _scrollContent->DestroyAllChildren<CraftingStationCell>();
}

void WorkshopRecipeBook::Start() {
    _inputBlocker = &_inputBlockerFactory->Create(Bind(&WorkshopRecipeBook::RequestClose), 0.5f);
    _inputBlocker->SetSourceCanvas(*_mainCanvas);
    _gameCore->AddLoadListener(Bind(&WorkshopRecipeBook::Build));
    // Upgrade tokens are inventory items, so a change can add a group. Setting a flag turns
    // several changes in one frame into a single rebuild; currency changes do not cause one.
    Listen(_inventory->OnItemChanged, [this](const std::string& category, const std::string&, int, int) {
        if (category != InventoryCategoryType::Currency) _needsRebuild = true;
    });
    Listen(_sceneLoader->OnSceneChangeStart,
           [this](const std::string&, const std::string&) { RequestClose(); });
}

// The ID comes from whoever opened the book, possibly after Build has already run without one,
// hence the rebuild.
void WorkshopRecipeBook::SetBuildingID(std::string buildingID) {
    _buildingID = std::move(buildingID);
    _needsRebuild = true;
}

void WorkshopRecipeBook::LateUpdate(float) {
    // The flag is cleared before Build runs, so a change made during the build is kept for the
    // next pass, and a Build that throws is not repeated every frame.
    if (std::exchange(_needsRebuild, false)) Build();
}

void WorkshopRecipeBook::Build() {
    // The position has to be read before the cells that give the content its height are destroyed.
    const float position = _scrollView->Position();
    _scrollContent->DestroyAllChildren();
    _shownRecipeGroups.clear();
    // Without a building the book stays empty; this is the normal state until SetBuildingID has
    // been called.
    if (_buildingID.empty()) return;
    const OverworldBuildingData* building = _dataStore->OverworldBuildingData().TryGet(_buildingID);
    if (!building) throw InvalidOperationError("OverworldBuildingData not found for ID: {}", _buildingID);
    // Starting groups come first, then those of upgrades whose token is held. Starting with A and
    // B and holding the token for C gives A, B, C.
    _shownRecipeGroups = building->StartingRecipeGroups;
    for (const auto& [groupID, upgrade] : building->BuildingUpgrades) {
        if (_inventory->HasAny(upgrade.RecipeGroupUpgradeToken)) _shownRecipeGroups.push_back(groupID);
    }
    for (const std::string& groupID : _shownRecipeGroups)
        _stationCellFactory->Create(groupID).GetNode().SetParent(*_scrollContent);
    _keepingPosition = StartRoutine(KeepScrollPosition(position));
}

// The new cells are laid out at the end of this frame; the reader's place can be found again after that.
Routine WorkshopRecipeBook::KeepScrollPosition(float position) {
    co_await NextFrame();
    co_await NextFrame();
    _scrollView->SetPosition(position);
}

// Recipes are marked before the scene is asked to close. If no group was shown, none is marked.
void WorkshopRecipeBook::RequestClose() {
    for (const std::string& groupID : _shownRecipeGroups) {
        if (const auto recipes = _recipeManager->GetDiscoveredRecipesForRecipeGroup(groupID))
            for (const std::string& recipeID : *recipes) _milestoneManager->SetRecipeToSeen(recipeID);
    }
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
    _sceneAssistant->RequestClose();
}

void WorkshopRecipeBook::OnDestroy() {
    // Covers a book that is destroyed without RequestClose having run.
    if (_inputBlocker) _inputBlocker->GetNode().Destroy();
}

}  // namespace Quillmere
