/*
 * Connects a workshop building to its recipe book and seed shop, and keeps the badge on the book
 * current. The two tap handlers are offered to the scene by name; each adds a scene and, once that
 * has been added, finds its component and hands over the data it needs. The badge is worked out
 * afresh from the building ID whenever an item changes or a recipe is seen, so no badge state is
 * stored here.
 */
#include "hive/crafting/view/WorkshopFunctionGeneric.h"

#include "core/data/DataStore.h"
#include "core/items/Inventory.h"
#include "core/lifecycle/GameCore.h"
#include "core/progress/MilestoneManager.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "hive/crafting/view/PurchaseMenu.h"
#include "hive/crafting/view/WorkshopRecipeBook.h"
#include "shell/scenes/SceneLoader.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {

void WorkshopFunctionGeneric::Init(SceneLoader& sceneLoader, Inventory& inventory, const DataStore& dataStore,
                                   GameCore& gameCore, const OverworldManager& overworldManager,
                                   MilestoneManager& milestoneManager) {
    _sceneLoader = &sceneLoader;
    _inventory = &inventory;
    _dataStore = &dataStore;
    _gameCore = &gameCore;
    _overworldManager = &overworldManager;
    _milestoneManager = &milestoneManager;
}

void WorkshopFunctionGeneric::ReadFields(Fields& fields) {
    fields.Require("buildingID", _buildingID);
    // The badge is read with Read where the building ID uses Require, and RefreshBadge tests the
    // handle before using it.
    fields.Read("recipeBookBadge", _recipeBookBadge);
    fields.Offer("OpenRecipesButtonTapped", this, &WorkshopFunctionGeneric::OpenRecipesButtonTapped);
    fields.Offer("OpenBuySeedsMenuTapped", this, &WorkshopFunctionGeneric::OpenBuySeedsMenuTapped);
}

void WorkshopFunctionGeneric::Start() {
    // Listening starts inside the load listener, and the direct RefreshBadge call at its end sets
    // the first level without waiting for a change.
    _gameCore->AddLoadListener(Bind([this] {
        Listen(_inventory->OnItemChanged,
               [this](const std::string&, const std::string&, int, int) { RefreshBadge(); });
        Listen(_milestoneManager->OnRecipeSeen, &WorkshopFunctionGeneric::RefreshBadge);
        RefreshBadge();
    }));
}

void WorkshopFunctionGeneric::RefreshBadge() {
    if (_recipeBookBadge)
        _recipeBookBadge->SetAttentionBadgeLevel(
            _overworldManager->GetAttentionLevelForBuilding(_buildingID));
}

void WorkshopFunctionGeneric::OpenRecipesButtonTapped() {
    // The callback holds the engine and its own copy of the building ID instead of this component,
    // so it does not depend on the workshop still being there when the scene arrives. The flag it
    // receives is ignored: whether Find returns a book decides.
    _sceneLoader->AddSceneAsync(WorkshopRecipeBook::SCENE_NAME,
                                [&engine = GetEngine(), buildingID = _buildingID](bool) {
                                    if (auto* book = engine.Scenes().Find<WorkshopRecipeBook>())
                                        book->SetBuildingID(buildingID);
                                });
}

void WorkshopFunctionGeneric::OpenBuySeedsMenuTapped() {
    // The offers are gathered when the scene has been added, not at the tap, so they follow the
    // discoveries made by then.
    _sceneLoader->AddSceneAsync(PurchaseMenu::SCENE_NAME, Bind([this](bool) {
                                    std::vector<PuchaseMenuItem> offers;
                                    const auto& discovered = _milestoneManager->DiscoveredItems();
                                    for (const FlowerData& flower : _dataStore->FlowerData().Items()) {
                                        // A flower needs both a price and a discovery to be
                                        // offered. Of three flowers, one without a price, one
                                        // undiscovered and one with both, the list gets just the
                                        // last.
                                        if (flower.PurchaseCost.empty() || !discovered.contains(flower.ID))
                                            continue;
                                        offers.push_back({flower.ID, flower.PurchaseCost});
                                    }
                                    auto* menu = GetEngine().Scenes().Find<PurchaseMenu>();
                                    if (!menu) return;
                                    menu->SetPuchaseMenuItemList(std::move(offers));
                                    menu->SetTitleAndSubtitle(SEED_MENU_TITLE, SEED_MENU_SUBTITLE);
                                }));
}

}  // namespace Quillmere
